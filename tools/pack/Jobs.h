#pragma once

#include <functional>
#include <string>
#include <vector>

namespace cw::pack {

/// Pieces of work that do not depend on each other.
class Jobs {
public:
    /// `subject` begins the message when the work throws.
    void add(std::string subject, std::function<void()> work) { jobs.push_back({std::move(subject), std::move(work)}); }
    /// Does all the work, on every core. Then throws one `Fault` with a line for each job that failed.
    void run();

private:
    struct Job {
        std::string subject;
        std::function<void()> work;
    };

    std::vector<Job> jobs;
};

}  // namespace cw::pack
