/*
 * Runs the command that was asked for and turns its outcome into an exit code: 2 for wrong usage,
 * failure for faults or other exceptions, otherwise success.
 */
#include <iostream>

#include "playtest/CommandLine.h"

int main(int argc, char** argv) {
    using namespace cw::playtest;
    constexpr int wrongUsage = 2;
    try {
        Report report;
        if (const auto invocation = parseCommandLine(argc, argv)) invocation->command.run(invocation->options, report);
        return report.hasFaults() ? EXIT_FAILURE : EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        std::cerr << "playtest: " << failure.what() << '\n';
        return dynamic_cast<const UsageError*>(&failure) ? wrongUsage : EXIT_FAILURE;
    }
}
