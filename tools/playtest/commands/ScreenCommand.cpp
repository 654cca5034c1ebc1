/*
 * Opens each chosen screen in a game of its own, keeps it running for a while, draws it and
 * reports the outcome. A separate game supplies the names to choose from. Only the monkey is set
 * up as a player here.
 */
#include "playtest/PlayRun.h"
#include "playtest/commands/Commands.h"
#include "playtest/players/Monkey.h"
#include "playtest/screens/Screens.h"

namespace cw::playtest {
namespace {

constexpr int settleMs = 2000;
constexpr int monkeyMs = 30'000;

Line showScreen(const Options& options, const std::string& name) {
    PlayRun playRun(options, name);
    const double playsForMs = openScreen(playRun.game, name);

    const bool isMonkey = options.player == PlayerKind::Monkey;
    if (isMonkey) playRun.player = std::make_unique<Monkey>(options.seed);
    // The option wins over the default, which is the longer of the screen's own time and the
    // minimum. A screen that plays for 5000 ms gets 5000, but 30000 with the monkey.
    const double durationMs =
        options.number("--for").value_or(std::max<double>(playsForMs, isMonkey ? monkeyMs : settleMs));
    // The run is stretched to reach the moment of the picture, even past the time asked for.
    playRun.run(std::max(durationMs, options.shotAtMs.value_or(0)));

    // Drawing has faults of its own to find, even when no picture is taken.
    playRun.game.draw();
    return playRun.finish();
}

void run(const Options& options, Report& report) {
    PlayRun catalogue(options, "screens");
    const std::vector<std::string> names = screenNames(catalogue.game);
    for (const std::string& name : options.selectIds(names, "screen")) report.print(showScreen(options, name));
}

}  // namespace

Command screenCommand() {
    return {.name = "screen",
            .help = "Opens a screen or dialog; only the monkey plays it",
            .arguments = {"NAME"},
            .numbers = {{"--for", "How long it stays open, in ms"}},
            .run = run};
}

}  // namespace cw::playtest
