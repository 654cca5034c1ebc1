#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/Fault.h"

namespace cw {

/// Takes the messages of one running game and remembers its faults.
class Log {
public:
    enum class Priority { Debug, Info, Warning, Error };
    using Output = std::function<void(Priority, std::string_view)>;

    /// Starts out writing to the standard error stream.
    Log();

    void info(std::string_view message) { write(Priority::Info, message); }
    void warning(std::string_view message) { write(Priority::Warning, message); }
    void error(std::string_view message) { write(Priority::Error, message); }
    void write(Priority priority, std::string_view message);

    /// Reports a defect of the game or its data. A message that was reported before is passed over.
    void fault(const std::string& message);
    const std::vector<std::string>& faults() const { return faultList; }

    /// Runs a callback; a `Fault` ends it and is reported. Returns whether it ran to its end.
    template <class Callback>
    bool guard(Callback&& callback) {
        try {
            callback();
            return true;
        } catch (const Fault& failure) {
            fault(failure.what());
            return false;
        }
    }

    Priority lowestPriority = Priority::Info;
    std::vector<Output> outputs;

private:
    std::vector<std::string> faultList;
    std::set<std::string> reported;
};

}  // namespace cw
