/*
 * Chains the stages of a battle inside one container. `onShow` takes the stage list and picks the
 * script by variation. `nextGame` builds a stage and has the script hand over from the old one,
 * and `endMinigame` repeats this until the list is used up.
 */
#include "game/minigames/boss/BossMinigame.h"

#include "game/Game.h"
#include "game/minigames/MinigameCatalog.h"
#include "game/minigames/boss/Boss.h"
#include "game/minigames/boss/ChestOpening.h"
#include "game/minigames/boss/HeartRescue.h"

namespace cw {

void BossMinigame::onShow() {
    const Boss& carrier = stageAs<Boss>();
    // Copied, because the first `nextGame` replaces the carrier.
    games = carrier.games;
    if (carrier.variation == 1) {
        script = std::make_unique<ChestOpening>(*this);
    } else {
        script = std::make_unique<HeartRescue>(*this);
    }
    nextGame();
}

void BossMinigame::nextGame() {
    // Taken before `setGame`, after which `game()` is the new stage.
    MinigameNode& old = game();
    const Table& stage = stageDesc(++gameIdx);
    std::string_view className = stage["class"].string();
    if (className == "Sprite") className = script->ownStageClass();
    Table desc = minigames::describeGame(Game::of(*this), className, stage);
    desc.set("boss", 0);
    setGame(desc);
    script->handOver(gameIdx, old);
}

void BossMinigame::endMinigame() {
    // Its pictures may stay on screen, but its rules are over.
    game().handlers.onTick = [](double) {};
    // `gameIdx` counts from 1: with three stages, 1 and 2 lead on and 3 ends the battle.
    gameIdx < std::ssize(games) ? nextGame() : script->onLastStageEnded();
}

}  // namespace cw
