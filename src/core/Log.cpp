#include "core/Log.h"

#include <fmt/core.h>

namespace cw {

Log::Log() {
    outputs.emplace_back(
        [](Priority, std::string_view message) { std::fputs(fmt::format("{}\n", message).c_str(), stderr); });
}

void Log::write(Priority priority, std::string_view message) {
    if (priority < lowestPriority) return;
    for (const Output& output : outputs) output(priority, message);
}

void Log::fault(const std::string& message) {
    if (!reported.insert(message).second) return;
    faultList.push_back(message);
    error(message);
}

}  // namespace cw
