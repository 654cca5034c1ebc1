/*
 * Plays mini-games to their end in a simulated game and reports how each play went. The command
 * looks up the classes and their variations in one game, then sets up a new one for every play. A
 * play opens the ward, queues a task that holds the request, and lets an automatic player act
 * until that task is gone. A callback copies the results out along the way and may change the
 * player.
 */
#include "playtest/commands/MinigameCommand.h"

#include <cmath>

#include "core/ClassRegistry.h"
#include "engine/scenes/SceneManager.h"
#include "engine/tasks/TaskSystem.h"
#include "game/Player.h"
#include "game/characters/Patient.h"
#include "game/level/BaseLevel.h"
#include "game/minigames/Minigame.h"
#include "game/minigames/MinigameTask.h"
#include "game/minigames/endless/RandomMinigame.h"
#include "game/screens/LevelScene.h"
#include "playtest/PlayRun.h"
#include "playtest/commands/Commands.h"
#include "playtest/players/MinigamePlayer.h"
#include "playtest/players/Monkey.h"

namespace cw::playtest {
namespace {

/// A play without a time limit would never end for the idle player, and hardly for the monkey. After this long the
/// expert takes over, which shows that they have left it in a state from which it can be finished.
constexpr double takeOverMs = 45'000;

/// Each seed and variation meets another of the patient types, and so both skin tones.
Character& admitPatient(Game& game, int variation) {
    std::vector<std::string> types;
    for (const auto& [id, type] : game.globals["characterTypes"].table().fields()) {
        if (type["skinTone"].isString()) types.push_back(id.string());
    }
    // The choice depends on seed and variation alone, so a play can be repeated. With seed 1 and
    // five types, variations 1, 2 and 3 give the indexes 4, 2 and 0. A play without a variation
    // counts as 0 here.
    const std::string& traits = types[(game.options.seed + 3 * variation) % types.size()];
    return game.level()->createCharacter({{"class", "Patient"}, {"name", "patient"}, {"traits", traits}});
}

std::unique_ptr<AutoPlayer> playerFor(const Options& options) {
    if (options.player == PlayerKind::Monkey) return std::make_unique<Monkey>(options.seed);
    return std::make_unique<MinigamePlayer>(options.player, options.seed);
}

/// A game with a container of its own has neither a patient nor a tutorial.
bool isTreatment(Game& game, const std::string& className) {
    return !minigames::classFields(game, className).has("containerClass");
}

// Both run and play ask this, so they agree on whether a class is played once as a tutorial. For a
// game with its own container the flag has no effect.
bool playsTutorial(Game& game, const Options& options, const std::string& className) {
    return options.hasFlag("--tutorial") && isTreatment(game, className);
}

Line play(const Options& options, const std::string& className, std::optional<int> variation) {
    PlayRun playRun(options, className);
    Game& game = playRun.game;
    game.scenes().showScene<LevelScene>({{"room", "ward"}});

    const Handle<MinigameTask> task = game.level()->taskSystem().queue<MinigameTask>(*game.level());
    // This replaces the whole request, so the patient has to be set after it. Both must be done
    // before runUntil starts the play.
    task->request = {className, variation, playsTutorial(game, options, className)};
    if (isTreatment(game, className)) {
        task->request.patient = admitPatient(game, variation.value_or(0));
    }
    if (className == "RandomGame") {
        // The endless mode draws from the games of the episodes that have been reached.
        game.player().unlockedEpisode = 6;
    }
    playRun.player = playerFor(options);

    bool won = false;
    int hearts = 0;
    int bestRun = 0;
    bool isTakenOver = false;
    double progress = 0;
    double timeUsed = 0;
    // The container may be closed before the task ends, so its values are copied while it is open,
    // and the last ones seen go into the report.
    const auto watch = [&] {
        if (const Minigame* container = MinigamePlayer::openContainer(game)) {
            won = container->isWon();
            hearts = container->heartsToReward;
            progress = container->score + container->tutorialState;
            timeUsed = container->timerProgress();
            if (const auto* endless = dynamic_cast<const RandomMinigame*>(container)) {
                // The highest total seen counts, even if it falls later: totals of 3, 5 and 0
                // report 5 hearts. Any total above zero is a win.
                hearts = bestRun = std::max(bestRun, endless->totalScore());
                won = hearts > 0;
            }
            // If no variation was asked for, the report names the one that the game itself has
            // chosen.
            if (!variation) variation = container->game().variation;
        }
        const bool needsHelp = options.player == PlayerKind::Idle || options.player == PlayerKind::Monkey;
        // The exchange comes last, so the flag is set only when the time is up and the player
        // needs help. It then stays set, which keeps the expert from being created again on later
        // calls.
        if (needsHelp && playRun.simulatedMs() > takeOverMs && !std::exchange(isTakenOver, true)) {
            playRun.player = std::make_unique<MinigamePlayer>(PlayerKind::Expert, options.seed);
            // The hand has a pace of its own, so it has to change along with the player.
            playRun.hand.pace = Pace::of(PlayerKind::Expert);
        }
        return !task;
    };
    // Score and tutorial state are added up, so a step in either one shows as progress. The limit
    // is one hour.
    const bool finished = playRun.runUntil(watch, {.progress = [&] { return progress; }, .limitMs = 3'600'000});
    return playRun.finish({{"variation", toValue(variation)},
                           {"finished", finished},
                           {"won", won},
                           {"hearts", hearts},
                           {"takenOver", isTakenOver},
                           {"timeUsed", std::round(timeUsed * 100) / 100}});
}

void run(const Options& options, Report& report) {
    PlayRun lookup({}, "minigames");
    for (const std::string& className : options.selectIds(minigameIds(lookup.game), "minigame")) {
        const int count = static_cast<int>(minigames::variationsOf(lookup.game, className).size());
        const std::optional<int> asked = options.number("--variation");
        // An empty optional compares as less than any number, so this never throws without the
        // option. With four variations, asking for 5 is refused.
        if (asked > count) throw UsageError(className + " has " + std::to_string(count) + " variations");
        // One play is enough for a chosen variation, a game without variations, or a tutorial;
        // otherwise each variation gets its own line.
        if (asked || count == 0 || playsTutorial(lookup.game, options, className)) {
            report.print(play(options, className, asked));
            continue;
        }
        for (int variation = 1; variation <= count; ++variation) report.print(play(options, className, variation));
    }
}

}  // namespace

std::vector<std::string> minigameIds(Game& game) {
    return minigames::minigameClassNames(game);
}

Command minigameCommand() {
    return {.name = "minigame",
            .help = "Plays every variation of a mini-game, or its tutorial",
            .arguments = {"CLASS"},
            .flags = {{"--tutorial", "Plays the tutorial"}},
            .numbers = {{"--variation", "Plays only this variation, counted from 1"}},
            .run = run};
}

}  // namespace cw::playtest
