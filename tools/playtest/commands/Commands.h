#pragma once

#include <string>
#include <vector>

#include "playtest/Options.h"
#include "playtest/Report.h"

namespace cw::playtest {

struct Command {
    /// An option that only this command takes.
    struct Switch {
        /// With its dashes.
        std::string name;
        std::string help;
    };

    std::string name;
    std::string help;
    /// The names of the words that must follow the command's.
    std::vector<std::string> arguments;
    std::vector<Switch> flags;
    /// Options that take a whole number above 0.
    std::vector<Switch> numbers;
    void (*run)(const Options& options, Report& report);
};

Command auditCommand();
Command benchCommand();
Command campaignCommand();
Command dataCommand();
Command cutsceneCommand();
Command levelCommand();
Command listCommand();
Command minigameCommand();
Command screenCommand();

inline std::vector<Command> allCommands() {
    return {
        auditCommand(), benchCommand(), campaignCommand(), cutsceneCommand(), dataCommand(),
        levelCommand(), listCommand(),  minigameCommand(), screenCommand(),
    };
}

}  // namespace cw::playtest
