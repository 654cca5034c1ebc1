#pragma once

#include <span>
#include <string>

namespace cw {

/// What the player asked for on starting the game.
struct CommandLine {
    enum class Action { Play, ShowHelp, ShowVersion };

    /// Takes the arguments after the program's name. Throws a `Fault` with a one-line reason for a wrong one.
    static CommandLine parse(std::span<char* const> arguments);
    static std::string help();

    Action action = Action::Play;
    std::string language;
    std::string saveDir;
};

}  // namespace cw
