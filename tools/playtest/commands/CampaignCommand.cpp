/*
 * Plays the game from its start through level after level and prints one line for each shift. An
 * inner player chooses and plays the levels, while this code recognises where the game stands by
 * its current scene: the map, or a day that shows its results. Every wait goes through one polling
 * function, which also feeds the watchers and collects the credits. The log's faults pile up over
 * the whole run, so a running count decides which of them a line still has to carry.
 */
#include <limits>
#include <optional>
#include <set>

#include "engine/scenes/SceneManager.h"
#include "engine/text/Label.h"
#include "game/Player.h"
#include "game/Progress.h"
#include "game/level/GameLevel.h"
#include "game/rewards/Shop.h"
#include "game/screens/DayScene.h"
#include "game/screens/MapScene.h"
#include "game/shift/Shift.h"
#include "playtest/PlayRun.h"
#include "playtest/SightWatch.h"
#include "playtest/WalkWatch.h"
#include "playtest/commands/Commands.h"
#include "playtest/commands/LevelCommand.h"
#include "playtest/players/CampaignPlayer.h"

namespace cw::playtest {
namespace {

// Stands in for a limit that was not given, so that the comparisons with it need no case of their
// own.
constexpr int unlimited = std::numeric_limits<int>::max();
/// Longer than the longest chain of cutscenes, during which nothing is scored.
constexpr double patienceMs = 900'000;

class Campaign {
public:
    // The run takes over the player; the plain pointer kept beside it serves the calls that only a
    // campaign player has, and is valid as long as that player stays in the run.
    Campaign(const Options& options, Report& output) : playRun(options, "campaign"), report(output) {
        auto owned = std::make_unique<CampaignPlayer>(options.player, options.seed,
                                                      options.number("--episodes").value_or(unlimited));
        player = owned.get();
        playRun.player = std::move(owned);
    }

    // The first wait accepts a finished day as well as the map, since the first shift may end
    // before a map has been shown. In that case the loop goes straight to the day's results and
    // asks the player for no level.
    void play(int levelLimit) {
        playRun.game.start();
        int played = 0;
        bool isUnderWay = runUntil([this] { return isOnMap() || finishedDay(); });
        while (isUnderWay && played < levelLimit && (finishedDay() || player->nextLevel(playRun.game))) {
            isUnderWay = playLevel();
            ++played;
        }
        // Reached with both conditions true only when the player named no further level, which is
        // right only if nothing is left to play. A run cut short by the limit or by a failed wait
        // is not held to that.
        if (isUnderWay && played < levelLimit) checkNothingIsLeft();
        const Line closing = playRun.finish(standing());
        // With no level played, the standing is the only line. Otherwise the closing line appears
        // just for faults that came after the last printed one.
        if (played == 0 || closing.faults.size() > faultsReported) print(closing);
    }

private:
    // Waits until the condition holds and returns false if the run ends the wait first. Progress
    // is the score plus the patients in a level and -1 outside one, so entering a level with
    // nothing scored yet already changes it, from -1 to 0.
    bool runUntil(const Handler<bool()>& isDone) {
        const auto progress = [this] {
            const auto* level = dynamic_cast<GameLevel*>(playRun.game.level());
            return level ? level->shift().result().score + level->shift().result().patients : -1.0;
        };
        // Looks before it asks, so that the moment at which the wait ends is watched too.
        const auto isDoneAfterLooking = [this, &isDone] {
            noteCredits();
            watchTheRoom();
            return isDone();
        };
        return playRun.runUntil(isDoneAfterLooking, {progress, patienceMs});
    }

    /// The credits are pages that cover the scene, each a column of lines.
    void noteCredits() {
        const Scene* scene = playRun.game.scenes().current();
        if (!scene) return;
        for (const GameNode* cover : scene->children()) {
            if (cover->layer != Scene::coverLayer) continue;
            for (const GameNode* line : cover->children()) {
                const auto* label = dynamic_cast<const Label*>(line);
                if (label && label->textId().starts_with("CREDITS")) creditsShown.insert(label->textId());
            }
        }
    }

    /// The room's people and what the player needs are watched in its stories as in its shift.
    void watchTheRoom() {
        BaseLevel* level = playRun.game.level();
        // The watchers are bound to one level, so another level, or none, discards them before new
        // ones are made. From here on both exist whenever there is a level.
        if (level != watched) {
            watched = level;
            walks.reset();
            sights.reset();
            if (level) {
                walks.emplace(*level);
                sights.emplace(*level, playRun.options.player == PlayerKind::Expert ||
                                           playRun.options.player == PlayerKind::Casual);
            }
        }
        if (!level) return;
        walks->look();
        sights->look(playRun.options.frameMs);
    }

    // A map that is still being faded in or out does not count, so nothing is chosen during a
    // change of scene.
    bool isOnMap() {
        SceneManager& scenes = playRun.game.scenes();
        return dynamic_cast<MapScene*>(scenes.current()) && !scenes.isChangingScene();
    }

    // Null for any other scene, for no scene and for a day that has not reached its results.
    DayScene* finishedDay() {
        auto* day = dynamic_cast<DayScene*>(playRun.game.scenes().current());
        return day && day->phase() == DayScene::Phase::Results ? day : nullptr;
    }

    /// Up to the map that follows it, so that the level's line has the faults of its closing story too.
    bool playLevel() {
        if (!runUntil([this] { return finishedDay() != nullptr; })) return false;
        // The id is copied and the shift's fields are read now, because the wait for the map below
        // leaves the scene that they come from.
        const LevelId id = finishedDay()->levelId();
        auto fields = shiftFields(playRun, dynamic_cast<GameLevel&>(finishedDay()->level()));
        fields.emplace_back("money", playRun.game.player().money);
        fields.emplace_back("upgrades", Shop(playRun.game).ownedCount());
        player->countAttempt(id);
        const bool isBack = runUntil([this] { return isOnMap(); });
        // Added only after the wait, as credits may run between the results and the map. The line
        // is printed even if the map was never reached.
        if (!creditsShown.empty()) fields.emplace_back("creditLines", static_cast<int>(creditsShown.size()));
        creditsShown.clear();
        print({id.name, std::move(fields), playRun.game.log.faults()});
        return isBack;
    }

    // Logs a fault if the story is unfinished within the episodes asked for. With `--episodes 2`,
    // a player whose furthest level is in episode 3 has done enough; one still in episode 2 has
    // not.
    void checkNothingIsLeft() {
        const Progress progress(playRun.game);
        const LevelId& furthest = progress.furthest();
        if (furthest.episode > playRun.options.number("--episodes").value_or(unlimited) || progress.isStoryComplete())
            return;
        playRun.game.log.fault("The player did not get past " + furthest.name);
    }

    std::vector<std::pair<std::string, Value>> standing() {
        const Progress::Totals totals = Progress(playRun.game).totals();
        return {{"passed", totals.passed},
                {"stars", totals.stars},
                {"diamonds", totals.diamonds},
                {"money", playRun.game.player().money}};
    }

    /// Each fault goes on the first line after it.
    void print(Line line) {
        // Expects the log's whole list, which only grows. With 3 faults reported and 5 in the
        // line, the first 3 are dropped, 2 are printed and the count becomes 5.
        const std::size_t known = std::exchange(faultsReported, line.faults.size());
        line.faults.erase(line.faults.begin(), line.faults.begin() + known);
        report.print(line);
    }

    // Declared before the watchers and so destroyed after them, which keeps the game alive while
    // they go.
    PlayRun playRun;
    Report& report;
    CampaignPlayer* player;
    std::size_t faultsReported = 0;
    const BaseLevel* watched = nullptr;
    std::optional<WalkWatch> walks;
    std::optional<SightWatch> sights;
    /// Since the level's line was last printed, by text id.
    std::set<std::string> creditsShown;
};

void run(const Options& options, Report& report) {
    Campaign(options, report).play(options.number("--levels").value_or(unlimited));
}

}  // namespace

Command campaignCommand() {
    return {.name = "campaign",
            .help = "Plays from the splash through every level without a star; with none to play, prints the standing",
            .numbers = {{"--episodes", "The last episode to play"}, {"--levels", "How many shifts to play at most"}},
            .run = run};
}

}  // namespace cw::playtest
