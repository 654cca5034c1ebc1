/*
 * Prints the ids of one kind of content, one report line for each. A table maps every kind to the
 * function that lists it, and both the help text and the choice of arguments are drawn from that
 * table. Each kind chosen gets a game of its own to be listed from.
 */
#include "engine/Modules.h"
#include "playtest/PlayRun.h"
#include "playtest/commands/Commands.h"
#include "playtest/commands/LevelCommand.h"
#include "playtest/commands/MinigameCommand.h"
#include "playtest/screens/Screens.h"
#include "playtest/story/Cutscenes.h"

namespace cw::playtest {
namespace {

using Ids = std::vector<std::string>;

// The map sorts by key, so the help names the kinds alphabetically, whatever their order here.
const std::map<std::string, Ids (*)(Game&)> listers{
    {"cutscenes", cutsceneIds},
    {"languages", [](Game&) { return Ids(Modules::languages().begin(), Modules::languages().end()); }},
    {"levels", levelIds},
    {"minigames", minigameIds},
    {"screens", screenNames},
};

Ids kinds() {
    Ids names;
    for (const auto& entry : listers) names.push_back(entry.first);
    return names;
}

void run(const Options& options, Report& report) {
    for (const std::string& kind : options.selectIds(kinds(), "list")) {
        PlayRun playRun(options, kind);
        for (const std::string& id : listers.at(kind)(playRun.game)) report.print({id, {}, playRun.game.log.faults()});
    }
}

}  // namespace

Command listCommand() {
    std::string help = "Lists the ids of one kind:";
    for (const std::string& kind : kinds()) help += " " + kind;
    return {.name = "list", .help = help, .arguments = {"KIND"}, .run = run};
}

}  // namespace cw::playtest
