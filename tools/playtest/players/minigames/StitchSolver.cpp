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

    void watch(const Turn& turn) override {
        for (const Stitch::Wound& wound : game.wounds()) {
            for (const Handle<TargetDot>& dot : wound.dots) {
                if (dot) turn.notices(*dot);
            }
        }
    }

    void act(const Turn& turn) override {
        watch(turn);
        const Stitch::Wound& wound = *game.nextWound();
        // A marker is followed only once it has been seen.
        if (!turn.notices(wound.currentDot())) return;
        const Vec2 point = wound.currentDot().toGlobal({});
        if (!turn.hand.isDown()) return turn.hand.press(point);
        if (!wound.thread) return turn.hand.release();
        turn.steer(turn.slips() ? point + overshoot : point);
    }
};

}  // namespace

std::unique_ptr<Solver> makeStitchSolver(MinigameNode& game) {
    return std::make_unique<StitchSolver>(game);
}

}  // namespace cw::playtest
