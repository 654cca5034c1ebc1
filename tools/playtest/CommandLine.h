#pragma once

#include <optional>

#include "playtest/commands/Commands.h"

namespace cw::playtest {

struct Invocation {
    Command command;
    Options options;
};

/// Gives nothing when help was asked for, which it prints. Throws a `UsageError` for a wrong command or option.
std::optional<Invocation> parseCommandLine(int argc, char** argv);

}  // namespace cw::playtest
