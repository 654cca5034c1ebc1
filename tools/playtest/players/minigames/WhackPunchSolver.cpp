#include "game/minigames/games/WhackPunch.h"
#include "playtest/players/minigames/Solver.h"

namespace cw::playtest {
namespace {

/// Taps the oldest target that has been seen for the reaction time, a fist may cover one for a moment; a slip taps
/// beside it. The punches come round in the same order.
class WhackPunchSolver : public SolverOf<WhackPunch> {
public:
    using SolverOf::SolverOf;

    void watch(const Turn& turn) override { round.watch(turn, game.targets()); }

    void act(const Turn& turn) override {
        const GameNode* target = round.noticed(turn, game.targets());
        if (!target) return;
        const Vec2 miss{0, turn.slips() ? 130.0 : 0.0};
        turn.hand.tap(game.toGlobal(target->position + miss));
        round.awaitNext(turn, game, target->position);
    }

private:
    Round round;
};

}  // namespace

std::unique_ptr<Solver> makeWhackPunchSolver(MinigameNode& game) {
    return std::make_unique<WhackPunchSolver>(game);
}

}  // namespace cw::playtest
