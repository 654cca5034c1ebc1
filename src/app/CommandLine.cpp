/*
 * Turns the program's arguments into a CommandLine and builds the help text. The parser walks the
 * arguments once from left to right, and one option may use up two of them. The language check and
 * the help both draw on the list in Modules.
 */
#include "app/CommandLine.h"

#include <fmt/ranges.h>

#include "core/Fault.h"
#include "engine/Modules.h"

namespace cw {

CommandLine CommandLine::parse(std::span<char* const> arguments) {
    CommandLine line;
    for (auto next = arguments.begin(); next != arguments.end();) {
        const std::string argument = *next++;
        // Without a '=' this is the whole argument, so option == argument means that no value is
        // attached.
        const std::string option = argument.substr(0, argument.find('='));
        // "--lang=de" yields the text after the '='; "--lang de" also moves next past the value,
        // so that the loop does not read it as an option.
        const auto takeValue = [&] {
            std::string value = option != argument        ? argument.substr(option.size() + 1)
                                : next != arguments.end() ? *next++
                                                          : "";
            require(!value.empty(), option + " needs a value");
            return value;
        };

        // Parsing goes on after this, so a later wrong option still throws, and the last action
        // given wins.
        if (argument == "--help" || argument == "-h") {
            line.action = Action::ShowHelp;
        } else if (argument == "--version") {
            line.action = Action::ShowVersion;
        } else if (option == "--lang") {
            line.language = takeValue();
            require(Modules::isLanguage(line.language),
                    fmt::format("Unknown language \"{}\"; choose from {}", line.language,
                                fmt::join(Modules::languages(), " ")));
        } else if (option == "--save-dir") {
            line.saveDir = takeValue();
        } else {
            throw Fault("Unknown option \"" + argument + "\"; see --help");
        }
    }
    return line;
}

std::string CommandLine::help() {
    return fmt::format(
        "Usage: cresswyn [options]\n"
        "\n"
        "  --lang CODE     play in this language: {}\n"
        "  --save-dir DIR  keep the saved data in this folder\n"
        "  --version       show the version\n"
        "  --help          show this help\n",
        fmt::join(Modules::languages(), " "));
}

}  // namespace cw
