/*
 * Plays single shifts from start to finish, and provides the steps for opening a shift and
 * describing its outcome that the bench and campaign commands use too. Opening one first shapes
 * the player's profile to fit the level, then shows the level scene with the shift already
 * started. A simulated player is attached afterwards, and the run is polled until the level
 * reports its finished phase or progress stalls.
 */
#include "playtest/commands/LevelCommand.h"

#include "engine/Modules.h"
#include "engine/scenes/SceneManager.h"
#include "game/Player.h"
#include "game/events/Event.h"
#include "game/level/GameLevel.h"
#include "game/rewards/Shop.h"
#include "game/screens/LevelScene.h"
#include "game/shift/Shift.h"
#include "playtest/PlayRun.h"
#include "playtest/SightWatch.h"
#include "playtest/WalkWatch.h"
#include "playtest/commands/Commands.h"
#include "playtest/players/ShiftPlayer.h"

namespace cw::playtest {
namespace {

/// Gives the profile of a player who has just reached the level.
void reach(Player& player, const LevelId& id) {
    // The day and the slot are separate numbers of the id: the current shift takes the day, the
    // unlocked one the slot.
    player.episode = player.unlockedEpisode = player.room = id.episode;
    player.shift = id.day;
    player.unlockedShift = id.slot;
}

void buyEverythingUpTo(Game& game, const LevelId& id) {
    const Shop shop(game);
    // Pages count from 1 and the level's own is included: episode 3 gives the wares of pages 1, 2
    // and 3. They go straight into the profile, without a purchase.
    for (int episode = 1; episode <= id.episode; ++episode) {
        for (const Ware& ware : shop.page(episode)) game.player().addUpgrade(ware.id);
    }
}

Line play(const Options& options, const std::string& name) {
    PlayRun playRun(options, name);
    GameLevel& level = startShift(playRun, name, options.hasFlag("--upgrades"));
    playRun.player = std::make_unique<ShiftPlayer>(options.player, options.seed);
    WalkWatch walks(level);
    SightWatch sights(level, options.player == PlayerKind::Expert || options.player == PlayerKind::Casual);

    // A reference, so that the progress below reads the current result at each poll.
    const ShiftResult& result = level.shift().result();
    // Patients in the room count slightly, so that their coming and going is progress even when
    // nothing is scored. A score of 200 with 5 patients counted and 3 present gives 204.97; if one
    // leaves and nothing else changes, it is 204.98.
    const auto progress = [&] { return result.score + result.patients - 0.01 * level.patients().size(); };
    const auto isOver = [&] {
        walks.look();
        sights.look(options.frameMs);
        return level.phase() == GameLevel::Phase::Finished;
    };
    playRun.runUntil(isOver, {progress, 180'000});
    return playRun.finish(shiftFields(playRun, level));
}

void run(const Options& options, Report& report) {
    PlayRun lookup({}, "levels");
    for (const std::string& name : options.selectIds(levelIds(lookup.game), "level")) report.print(play(options, name));
}

}  // namespace

// The name must be that of a known level, since the result of the search is used unchecked. The
// returned level belongs to the scene, so the reference must not be used once that scene is gone.
GameLevel& startShift(PlayRun& playRun, const std::string& name, bool ownsUpgrades) {
    Game& game = playRun.game;
    const LevelId id = *LevelId::find(game.globals, name);
    // The profile comes before the scene, so that the level opens for the player it describes.
    reach(game.player(), id);
    if (ownsUpgrades) buyEverythingUpTo(game, id);
    LevelScene& scene = game.scenes().showScene<LevelScene>({{"level", name}, {"startShift", true}});
    // A stray tap of the monkey's must not end the run.
    scene.onRestart = scene.onGiveUp = nullptr;
    return dynamic_cast<GameLevel&>(scene.level());
}

std::vector<std::pair<std::string, Value>> shiftFields(const PlayRun& playRun, const GameLevel& level) {
    const ShiftResult& result = level.shift().result();
    // Null both for a level without an event and for one whose event is of another type; the field
    // is then empty. An event not won by now reads "lost", even if the shift broke off early.
    const auto* event = dynamic_cast<const Event*>(level.event.get());
    return {{"finished", level.phase() == GameLevel::Phase::Finished},
            {"score", result.score},
            {"guineaPigPoints", result.guineaPigPoints},
            {"stars", result.stars},
            {"topThreshold", level.shift().starScores.top()},
            {"patients", result.patients},
            {"served", result.served},
            {"guineaPig", result.foundGuineaPig},
            {"diamond", result.diamond},
            {"event", event ? Value(event->isWon() ? "won" : "lost") : Value()},
            {"simulatedMs", playRun.simulatedMs()},
            {"wallMs", playRun.wallMs()}};
}

std::vector<std::string> levelIds(Game& game) {
    std::vector<std::string> names;
    for (const LevelId& id : LevelId::all(game.globals)) {
        // An id in the game's list without a script of its own cannot be played and is left out.
        if (game.modules().exists("script/levels/" + id.name)) names.push_back(id.name);
    }
    return names;
}

Command levelCommand() {
    return {.name = "level",
            .help = "Plays a level's shift",
            .arguments = {"ID"},
            .flags = {{"--upgrades", "Owns every upgrade that the shop has sold up to the level's department"}},
            .run = run};
}

}  // namespace cw::playtest
