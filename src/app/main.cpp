/*
 * Parses the arguments, carries out the one action they ask for, and turns an exception from
 * either step into a message and an exit status.
 */
#include <iostream>
#include <random>

#include "app/CommandLine.h"
#include "engine/FrameLoop.h"
#include "game/Game.h"
#include "platform/DesktopPlatform.h"

namespace cw {
namespace {

constexpr int wrongUsage = 2;

void play(const CommandLine& line) {
    // Declared before the game, which is built on it, so that it is destroyed after the game.
    DesktopPlatform platform;
    Game game(platform, {.dataDir = installedDataDir(),
                         .saveDir = line.saveDir,
                         .language = line.language,
                         .seed = std::random_device()()});
    game.start();
    FrameLoop(game).run();
}

void carryOut(const CommandLine& line) {
    switch (line.action) {
        case CommandLine::Action::Play:
            return play(line);
        case CommandLine::Action::ShowHelp:
            std::cout << CommandLine::help();
            return;
        case CommandLine::Action::ShowVersion:
            std::cout << "cresswyn " CRESSWYN_VERSION "\n";
            return;
    }
}

}  // namespace
}  // namespace cw

int main(int argc, char** argv) {
    // Declared outside the try block so that the handler can tell two failures apart: if it is
    // still empty, parsing threw, which gives status 2 and only the line on stderr.
    std::optional<cw::CommandLine> line;
    try {
        line = cw::CommandLine::parse({argv + 1, argv + argc});
        cw::carryOut(*line);
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        std::cerr << "cresswyn: " << failure.what() << '\n';
        if (!line) return cw::wrongUsage;
        cw::showFailure(failure.what());
        return EXIT_FAILURE;
    }
}
