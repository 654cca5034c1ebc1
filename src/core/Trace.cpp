/*
 * Gathers values into one pending line and logs it on a flush, indented by depth. When switched
 * off, nothing is ever pending, so nothing is logged.
 */
#include "core/Trace.h"

#include <algorithm>

#include "core/Log.h"

namespace cw {

void Trace::pr(Values values) {
    for (const Value& value : values) {
        if (!enabled || value.isAbsent()) return;
        pendingLine += " " + ts(value);
    }
}

void Trace::pf() {
    // Unmatched pd calls can take the depth below zero, which is no valid tab count.
    if (!pendingLine.empty()) log.info(std::string(std::max(depth, 0), '\t') + pendingLine);
    pendingLine.clear();
}

void Trace::pi(Values values) {
    pn(values);
    ++depth;
}

void Trace::pd(Values values) {
    pe(values);
    --depth;
}

void Trace::pb(Values values) {
    pi(values);
    pd();
}

void Trace::pe(Values values) {
    pr(values);
    pf();
}

void Trace::pn(Values values) {
    pf();
    pr(values);
}

void Trace::pl(Values values) {
    pf();
    pe(values);
}

}  // namespace cw
