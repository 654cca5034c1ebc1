#include "game/minigames/games/WhackPunch.h"
#include "playtest/players/minigames/Solver.h"

namespace cw::playtest {
namespace {

/// Taps the oldest target once it can be seen; a slip taps beside it.
class WhackPunchSolver : public SolverOf<WhackPunch> {
public:
    using SolverOf::SolverOf;

    void act(const Turn& turn) override {
        const std::vector<GameNode*> targets = game.targets();
        if (targets.empty() || targets.front()->alpha < 0.9) return;
        const Vec2 miss{0, turn.slips() ? 130.0 : 0.0};
        turn.hand.tap(game.toGlobal(targets.front()->position + miss));
    }
};

}  // namespace

std::unique_ptr<Solver> makeWhackPunchSolver(MinigameNode& game) {
    return std::make_unique<WhackPunchSolver>(game);
}

}  // namespace cw::playtest
