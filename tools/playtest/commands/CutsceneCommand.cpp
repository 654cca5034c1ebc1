/*
 * Plays each selected cutscene in a game of its own and prints whether it finished, which lines it
 * showed and what comes next. The known ids come from a separate, short-lived game, against which
 * the selection is made.
 */
#include "playtest/PlayRun.h"
#include "playtest/commands/Commands.h"
#include "playtest/story/Cutscenes.h"

namespace cw::playtest {
namespace {

std::vector<std::string> knownIds() {
    PlayRun playRun({}, "cutscenes");
    return cutsceneIds(playRun.game);
}

Line play(const Options& options, const std::string& id) {
    PlayRun playRun(options, id);
    const StoryPlayer::Habits habits{.skips = options.hasFlag("--skip"),
                                     .answer = options.hasFlag("--second-answer") ? "no" : "yes"};
    // Declared outside the guarded call, so that a line can be printed from the default values if
    // playing breaks off.
    CutsceneResult result;
    playRun.game.log.guard([&] { result = playCutscene(playRun, id, habits); });

    Table lines;
    for (const std::string& key : result.lines) lines.push(key);
    // A cutscene that names nothing to follow gives an empty value for "next".
    return playRun.finish(
        {{"finished", result.finished}, {"lines", lines}, {"next", result.next ? Value(*result.next) : Value()}});
}

void run(const Options& options, Report& report) {
    const std::vector<std::string> known = knownIds();
    for (const std::string& id : options.selectIds(known, "cutscene")) report.print(play(options, id));
}

}  // namespace

Command cutsceneCommand() {
    return {.name = "cutscene",
            .help = "Plays a cutscene up to its hand-over",
            .arguments = {"ID"},
            .flags = {{"--skip", "Press the skip button"}, {"--second-answer", "Pick the second answer of a choice"}},
            .run = run};
}

}  // namespace cw::playtest
