/*
 * Drags the first unfinished bone along its rail by what is left of the way, measured afresh each
 * turn, so a drag that fell short is made up by the next.
 */
#include <algorithm>

#include "game/minigames/games/ResetJoints.h"
#include "playtest/players/minigames/Solver.h"

namespace cw::playtest {
namespace {

/// Slides the bones home in their order, which is also the order in which overlapping ones are grabbed.
class ResetJointsSolver : public SolverOf<ResetJoints> {
public:
    using SolverOf::SolverOf;

    void watch(const Turn& turn) override {
        for (const ResetJoints::Joint& joint : game.joints()) {
            if (!joint.done) turn.notices(*joint.bone);
        }
    }

    void act(const Turn& turn) override {
        const auto joint = std::ranges::find(game.joints(), false, &ResetJoints::Joint::done);
        if (joint == game.joints().end() || !turn.notices(*joint->bone)) return;
        const Vec2 grab = joint->bone->screenBounds().center();
        // At progress 0.4 the share is 0.66 of the rail, a tenth more than is left, or 0.3 on a
        // slip. Dividing by boneDragScale turns bone travel into finger travel.
        const double share = (1 - joint->progress) * (turn.slips() ? 0.5 : 1.1);
        turn.hand.drag(grab, grab + game.globalTransform().applyToVector(joint->rail()) * share / game.boneDragScale);
    }
};

}  // namespace

std::unique_ptr<Solver> makeResetJointsSolver(MinigameNode& game) {
    return std::make_unique<ResetJointsSolver>(game);
}

}  // namespace cw::playtest
