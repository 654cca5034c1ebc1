/*
 * Prints game data as plain values, either the assembled descriptions of levels or global tables.
 * Levels each get a fresh game, while all globals are read from a single one that is first made to
 * load as much as it can. Both pass through the same filter, which strips code from the tables.
 */
#include "engine/Modules.h"
#include "game/level/LevelDescription.h"
#include "playtest/PlayRun.h"
#include "playtest/commands/Commands.h"

namespace cw::playtest {
namespace {

/// Functions and live objects are no data.
Value withoutCode(const Value& value) {
    // Tables are copied at every depth, so the game's own tables stay unchanged.
    if (value.isCallable() || value.isObject()) return {};
    if (!value.isTable()) return value;
    Table data;
    value.table().forEach([&](const Value& key, const Value& item) { data.set(key, withoutCode(item)); });
    return data;
}

void printLevels(const Options& options, Report& report) {
    std::vector<std::string> names;
    for (const LevelId& id : LevelId::all(PlayRun(options, "levels").game.globals)) names.push_back(id.name);

    for (const std::string& name : options.selectIds(names, "level")) {
        // A new game for each level keeps what one level's scripts set from showing in the next
        // description.
        PlayRun playRun(options, name);
        Game& game = playRun.game;
        Value description;
        game.log.guard(
            [&] { description = LevelDescription::ofShift(game, *LevelId::find(game.globals, name)).fields; });
        report.print(playRun.finish({{"value", withoutCode(description)}}));
    }
}

void printGlobals(const Options& options, Report& report) {
    PlayRun playRun(options, "globals");
    Game& game = playRun.game;
    // Some globals only come with the first level or story.
    game.log.guard([&] { LevelDescription::ofShift(game, LevelId::all(game.globals).front()); });
    // Each module has its own guard, so that one that fails does not keep the rest from loading.
    for (const std::string& module : game.modules().list("script/animations")) {
        game.log.guard([&] { game.modules().dofile(module); });
    }

    std::vector<std::string> names;
    // The names are gathered only after the loading above, or the globals that it adds could not
    // be selected.
    for (const auto& [name, value] : game.globals.fields()) {
        if (!value.isCallable() && !value.isObject()) names.push_back(name.toString());
    }
    for (const std::string& name : options.selectIds(names, "global")) {
        // The log is shared, so every line repeats the faults of the loading, whichever global it
        // shows.
        report.print({name, {{"value", withoutCode(game.globals[name])}}, game.log.faults()});
    }
}

void run(const Options& options, Report& report) {
    const std::string& kind = options.arguments.front();
    // Checked before any game is built.
    if (kind != "level" && kind != "global") throw UsageError("unknown kind of data '" + kind + "'");
    kind == "level" ? printLevels(options, report) : printGlobals(options, report);
}

}  // namespace

Command dataCommand() {
    return {.name = "data",
            .help = "Prints a level's assembled description (level ID) or a global table (global NAME)",
            .arguments = {"KIND", "ID"},
            .run = run};
}

}  // namespace cw::playtest
