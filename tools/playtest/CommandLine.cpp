#include "playtest/CommandLine.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <CLI/CLI.hpp>
#include <cstdio>

#include "engine/Modules.h"

namespace cw::playtest {
namespace {

constexpr int smallestSide = 64;
constexpr int largestSide = 8192;
constexpr double longestFrameMs = 250;
constexpr double longestRunMs = 1e9;

void setSize(Options& options, const std::string& size) {
    char rest = 0;
    const bool isSize = std::sscanf(size.c_str(), "%5dx%5d%c", &options.width, &options.height, &rest) == 2;
    if (!isSize || std::min(options.width, options.height) < smallestSide ||
        std::max(options.width, options.height) > largestSide) {
        throw UsageError("--size takes a size in pixels, such as 1280x720");
    }
}

void setPlayer(Options& options, const std::string& name) {
    const std::map<std::string, PlayerKind> kinds{{"expert", PlayerKind::Expert},
                                                  {"casual", PlayerKind::Casual},
                                                  {"idle", PlayerKind::Idle},
                                                  {"monkey", PlayerKind::Monkey}};
    if (!kinds.contains(name)) throw UsageError("Unknown player \"" + name + "\"");
    options.player = kinds.at(name);
}

void addCommonOptions(CLI::App& app, Options& options) {
    app.add_option_function<std::string>(
        "--player", [&](const std::string& name) { setPlayer(options, name); }, "expert, casual, idle or monkey");
    app.add_option("--seed", options.seed, "The same seed gives the same run");
    app.add_option("--frame-ms", options.frameMs, "The length of a frame")->check(CLI::Range(1.0, longestFrameMs));
    app.add_option("--lang", options.language, "The language's code");
    app.add_option_function<std::string>(
        "--size", [&](const std::string& size) { setSize(options, size); }, "The window's size, as WxH");
    app.add_option("--save-dir", options.saveDir, "The saved-data folder; a fresh one by default");

    CLI::Option* shot = app.add_option("--shot", options.shotFile, "Saves a picture as this PNG file");
    app.add_option("--at", options.shotAtMs, "When to take it, in ms; at the end by default")
        ->check(CLI::Range(0.0, longestRunMs))
        ->needs(shot);
    CLI::Option* film = app.add_option("--film", options.filmDir, "Saves frames and a contact sheet in this folder");
    app.add_option("--every", options.filmEveryMs, "The ms between them")
        ->check(CLI::Range(1.0, longestRunMs))
        ->needs(film);
    app.add_option("--from", options.filmFromMs, "When the film starts, in ms")
        ->check(CLI::Range(0.0, longestRunMs))
        ->needs(film);
    app.add_option("--until", options.filmUntilMs, "When the film stops, in ms")
        ->check(CLI::Range(0.0, longestRunMs))
        ->needs(film);
}

void addCommand(CLI::App& app, const Command& command, Options& options) {
    CLI::App& parser = *app.add_subcommand(command.name, command.help)->fallthrough();
    for (const std::string& argument : command.arguments) {
        const auto take = [&](const std::string& word) { options.arguments.push_back(word); };
        parser.add_option_function<std::string>(argument, take)->required();
    }
    for (const Command::Switch& flag : command.flags) {
        const auto set = [&] { options.flags.insert(flag.name); };
        parser.add_flag_callback(flag.name, set, flag.help);
    }
    for (const Command::Switch& number : command.numbers) {
        const auto set = [&](int value) { options.numbers[number.name] = value; };
        parser.add_option_function<int>(number.name, set, number.help)
            ->check(CLI::Range(1, std::numeric_limits<int>::max()));
    }
}

}  // namespace

std::optional<Invocation> parseCommandLine(int argc, char** argv) {
    const std::vector<Command> commands = allCommands();
    Options options;
    CLI::App app("Plays the game without a window. `all` in place of an id runs every one.", "playtest");
    addCommonOptions(app, options);
    for (const Command& command : commands) addCommand(app, command, options);
    app.require_subcommand(0, 1);

    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& help) {
        app.exit(help);
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        throw UsageError(error.what());
    }

    if (!Modules::isLanguage(options.language)) {
        throw UsageError(fmt::format("Unknown language \"{}\"; choose from {}", options.language,
                                     fmt::join(Modules::languages(), " ")));
    }
    for (const Command& command : commands) {
        if (app.got_subcommand(command.name)) return Invocation{command, options};
    }
    throw UsageError("A command is needed; see --help");
}

}  // namespace cw::playtest
