#include "playtest/players/MinigamePlayer.h"

#include "engine/scenes/SceneManager.h"
#include "game/Game.h"
#include "playtest/Options.h"
#include "playtest/players/minigames/Solver.h"

namespace cw::playtest {
namespace {

constexpr double casualSlipChance = 0.12;
constexpr double readingMs = 700;

}  // namespace

MinigamePlayer::MinigamePlayer(PlayerKind playerKind, std::uint64_t seed) : kind(playerKind), random(seed) {}

MinigamePlayer::~MinigamePlayer() = default;

Minigame* MinigamePlayer::openContainer(Game& game) {
    Scene* scene = game.scenes().current();
    return scene ? dynamic_cast<Minigame*>(scene->topDialog()) : nullptr;
}

void MinigamePlayer::act(Game& game, Hand& hand) {
    Minigame* container = openContainer(game);
    const GameNode* answer = container ? container->answerButton() : nullptr;
    if (!container || answer || container->finished()) {
        if (hand.isDown()) return hand.release();
        if (!answer) return;
        // The balloon is still popping up when it is first seen.
        if (!std::exchange(hasReadMessage, !hasReadMessage)) return hand.wait(readingMs);
        return hand.tap(*answer);
    }
    MinigameNode& node = container->game();
    if (kind == PlayerKind::Idle || !node.hasStarted()) return;
    if (played != &node) {
        played = node;
        solver = makeSolver(node);
        if (!solver) game.log.fault("Nobody knows how to play " + node.toString());
    }
    if (solver) solver->act({hand, random, kind == PlayerKind::Casual ? casualSlipChance : 0});
}

}  // namespace cw::playtest
