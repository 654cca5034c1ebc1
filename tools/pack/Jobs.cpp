/*
 * Runs the queued jobs on threads that draw indexes from one shared counter, and reports the
 * failures together once the threads have joined.
 */
#include "pack/Jobs.h"

#include <algorithm>
#include <atomic>
#include <thread>

#include "core/Fault.h"

namespace cw::pack {

void Jobs::run() {
    // A slot for each job lets threads store messages without a lock and keeps them in the order
    // of adding.
    std::vector<std::string> failures(jobs.size());
    std::atomic<std::size_t> next = 0;
    const auto takeJobs = [&] {
        for (std::size_t i = next++; i < jobs.size(); i = next++) {
            try {
                jobs[i].work();
            } catch (const std::exception& failure) {
                failures[i] = jobs[i].subject + ": " + failure.what();
            }
        }
    };
    std::vector<std::thread> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (std::thread& worker : workers) worker = std::thread(takeJobs);
    for (std::thread& worker : workers) worker.join();
    jobs.clear();

    std::string message;
    for (const std::string& failure : failures) {
        if (!failure.empty()) message += (message.empty() ? "" : "\n") + failure;
    }
    require(message.empty(), message);
}

}  // namespace cw::pack
