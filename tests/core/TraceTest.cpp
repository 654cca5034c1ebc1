/*
 * Checks that tracing joins values with spaces, indents, and prints nothing when switched off.
 */
#include <gtest/gtest.h>

#include "core/Log.h"
#include "core/Trace.h"

namespace cw {
namespace {

TEST(Trace, IndentsAndIsSilentWhenOff) {
    for (const bool isOn : {true, false}) {
        Log log;
        std::string printed;
        log.outputs = {[&](Log::Priority, std::string_view line) { printed.append(line) += "|"; }};
        Trace trace(log, isOn);
        trace.pi({"a"});
        // Output stops at the first absent value, so "dropped" never appears.
        trace.pd({"b", Value(), "dropped"});
        trace.pl({1});
        EXPECT_EQ(printed, isOn ? "\t a b| 1|" : "");
    }
}

}  // namespace
}  // namespace cw
