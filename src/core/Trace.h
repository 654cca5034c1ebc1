#pragma once

#include <initializer_list>
#include <string>

#include "core/Value.h"

namespace cw {

class Log;

inline std::string ts(const Value& value) {
    return value.toString();
}

/// Indented tracing into the log. `DO_PR` in script/Main switches it on.
class Trace {
public:
    using Values = std::initializer_list<Value>;

    Trace(Log& output, bool isOn) : log(output), enabled(isOn) {}

    /// Appends the values, up to the first absent one, to the pending line.
    void pr(Values values);
    /// Flushes the pending line.
    void pf();
    /// Flushes, indents and appends.
    void pi(Values values = {});
    /// Appends, flushes and takes one indent back.
    void pd(Values values = {});
    /// One line, one level deeper.
    void pb(Values values);
    /// Ends the line with the values.
    void pe(Values values);
    /// Begins a new line with the values.
    void pn(Values values);
    /// A line of its own.
    void pl(Values values);

private:
    Log& log;
    bool enabled;
    std::string pendingLine;
    int depth = 0;
};

}  // namespace cw
