#include "playtest/players/MinigamePlayer.h"

#include "engine/scenes/SceneManager.h"
#include "game/Game.h"
#include "playtest/Options.h"
#include "playtest/players/minigames/Solver.h"

namespace cw::playtest {
namespace {

constexpr double casualSlipChance = 0.12;
constexpr double readingMs = 700;

/// Signs the run, if it has made the table, and leaves.
void enterHighScore(const Minigame& container, Hand& hand, Attention& attention) {
    if (hand.isDown()) return hand.release();
    const GameNode& done = container.child("continue");
    if (done.alpha < 1 || !done.visible) return;
    // The table is taken in before anything is typed, and each key is looked for on the keyboard.
    if (!attention.notices(done, isInSight(done), hand.clockMs())) return;
    if (container.getChild("keyboard")) {
        for (const char* key : {"key_B", "key_O", "key_X", "backspace", "key_T"}) {
            hand.wait(attention.reflexes.glanceMs);
            hand.tap(container.child(key));
        }
    }
    hand.tap(container.child("continue"));
    hand.wait(readingMs);
    hand.tap(container.child("leave"));
}

}  // namespace

MinigamePlayer::MinigamePlayer(PlayerKind playerKind, std::uint64_t seed)
    : kind(playerKind), random(seed), attention(Reflexes::of(playerKind)) {}

MinigamePlayer::~MinigamePlayer() = default;

Minigame* MinigamePlayer::openContainer(Game& game) {
    Scene* scene = game.scenes().current();
    return scene ? dynamic_cast<Minigame*>(scene->topDialog()) : nullptr;
}

void MinigamePlayer::watch(Game& game, Hand& hand) {
    const Minigame* container = openContainer(game);
    if (solver && container && played == &container->game() && !container->finished())
        solver->watch({hand, random, 0, attention});
}

void MinigamePlayer::act(Game& game, Hand& hand) {
    Minigame* container = openContainer(game);
    if (container && container->getChild("finale")) return enterHighScore(*container, hand, attention);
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
        attention = Attention(attention.reflexes);
    }
    if (!solver) return;
    const Turn turn{hand, random, kind == PlayerKind::Casual ? casualSlipChance : 0, attention};
    // Nothing is done before the player has taken in the game that has begun.
    if (!attention.notices(node, true, hand.clockMs())) return solver->watch(turn);
    solver->act(turn);
}

}  // namespace cw::playtest
