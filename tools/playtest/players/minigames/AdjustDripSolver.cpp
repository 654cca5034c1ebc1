#include <cmath>

#include "engine/nodes/Button.h"
#include "game/characters/rig/Portrait.h"
#include "game/minigames/games/AdjustDrip.h"
#include "playtest/players/minigames/Solver.h"

namespace cw::playtest {
namespace {

constexpr double nudge = 32;
constexpr double longestDrag = 400;

/// Drags the wheel a notch at a time the way its arrow points, and watches for the arrow to go once the drip is right.
class AdjustDripSolver : public SolverOf<AdjustDrip> {
public:
    using SolverOf::SolverOf;

    void act(const Turn& turn) override {
        Hand& hand = turn.hand;
        const Sprite& arrow = game.wayArrow();
        // Right once the arrow has gone, while the patient is seen to be pleased.
        const bool isRightSeen = !arrow.isShown() && isInSight(game.patientFace());
        // The drip is watched while the wheel turns, so its coming right is expected.
        if (isRight.holds(turn, isRightSeen, true)) {
            if (hand.isDown()) return hand.release();
            const std::optional<Vec2> set = exposedPoint(game.setButton());
            return set ? hand.tap(*set) : turn.glance();
        }
        if (isRightSeen || !isInSight(arrow) || !isInSight(game.wheel())) return turn.glance();
        const Vec2 wheel = game.wheel().screenBounds().center();
        if (!hand.isDown()) return hand.press(wheel);
        if (std::abs(hand.position().y - wheel.y) > longestDrag) return hand.release();
        // The arrow points down, or up once turned over.
        const bool isUpwards = (std::cos(arrow.rotation) < 0) != turn.slips();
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
