#include "game/minigames/games/Stitch.h"
#include "game/minigames/games/TargetDot.h"
#include "playtest/players/minigames/Solver.h"

namespace cw::playtest {
namespace {

constexpr Vec2 overshoot{150, 60};

/// Drags from point to point, and lets go between wounds.
class StitchSolver : public SolverOf<Stitch> {
public:
    using SolverOf::SolverOf;

    void act(const Turn& turn) override {
        const Stitch::Wound& wound = *game.nextWound();
        const Vec2 point = wound.currentDot().toGlobal({});
        if (!turn.hand.isDown()) return turn.hand.press(point);
        if (!wound.thread) return turn.hand.release();
        turn.hand.moveTo(turn.slips() ? point + overshoot : point);
    }
};

}  // namespace

std::unique_ptr<Solver> makeStitchSolver(MinigameNode& game) {
    return std::make_unique<StitchSolver>(game);
}

}  // namespace cw::playtest
