#include "core/Curves.h"
#include "engine/nodes/Button.h"
#include "game/minigames/games/Anaesthetic.h"
#include "playtest/players/minigames/Solver.h"

namespace cw::playtest {
namespace {

// Speeds are in units per second.
constexpr double speedPerUnitAway = 2.5;
constexpr double fastestClimb = 450;
constexpr double toleratedSink = 110;
constexpr double slipMs = 300;

/// Pumps whenever the ball sinks faster than would bring it to the middle of the zone.
class AnaestheticSolver : public SolverOf<Anaesthetic> {
public:
    using SolverOf::SolverOf;

    void act(const Turn& turn) override {
        const double wanted =
            math::clamp((game.zoneY() - game.ballY()) * speedPerUnitAway, -fastestClimb, fastestClimb);
        if (game.ballSpeed() < wanted + toleratedSink) return turn.glance();
        if (turn.slips()) turn.hand.wait(slipMs);
        turn.hand.drum(game.pumpButton());
    }
};

}  // namespace

std::unique_ptr<Solver> makeAnaestheticSolver(MinigameNode& game) {
    return std::make_unique<AnaestheticSolver>(game);
}

}  // namespace cw::playtest
