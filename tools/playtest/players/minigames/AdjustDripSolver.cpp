#include "engine/nodes/Button.h"
#include "game/minigames/games/AdjustDrip.h"
#include "playtest/players/minigames/Solver.h"

namespace cw::playtest {
namespace {

constexpr double nudge = 32;
constexpr double longestDrag = 400;

/// Drags the wheel a notch at a time, and watches the patient.
class AdjustDripSolver : public SolverOf<AdjustDrip> {
public:
    using SolverOf::SolverOf;

    void act(const Turn& turn) override {
        Hand& hand = turn.hand;
        // The drip is watched while the wheel turns, so its coming right is expected.
        if (isRight.holds(turn, game.rate() == AdjustDrip::Rate::Right, true))
            return hand.isDown() ? hand.release() : hand.tap(game.setButton());
        if (game.rate() == AdjustDrip::Rate::Right) return turn.glance();
        const Vec2 wheel = game.wheel().screenBounds().center();
        if (!hand.isDown()) return hand.press(wheel);
        if (std::abs(hand.position().y - wheel.y) > longestDrag) return hand.release();
        const bool isUpwards = (game.rate() == AdjustDrip::Rate::TooSlow) != turn.slips();
        turn.steer(hand.position() + Vec2{0, isUpwards ? -nudge : nudge});
    }

private:
    Cue isRight;
};

}  // namespace

std::unique_ptr<Solver> makeAdjustDripSolver(MinigameNode& game) {
    return std::make_unique<AdjustDripSolver>(game);
}

}  // namespace cw::playtest
