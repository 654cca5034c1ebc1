#include "game/minigames/boss/Heartbeat.h"
#include "playtest/players/minigames/Solver.h"

namespace cw::playtest {
namespace {

constexpr Vec2 nearMiss{150, 0};

/// Taps the oldest target that has been seen for the reaction time. The targets come round the four places in turn,
/// and ever quicker, so a player who keeps up waits where the next will be.
class HeartbeatSolver : public SolverOf<Heartbeat> {
public:
    using SolverOf::SolverOf;

    void watch(const Turn& turn) override { round.watch(turn, game.targets()); }

    void act(const Turn& turn) override {
        const GameNode* target = round.noticed(turn, game.targets());
        if (!target) return;
        const Vec2 at = target->toGlobal({});
        turn.hand.tap(turn.slips() ? at + nearMiss : at);
        round.awaitNext(turn, game, target->position);
    }

private:
    Round round;
};

}  // namespace

std::unique_ptr<Solver> makeHeartbeatSolver(MinigameNode& game) {
    return std::make_unique<HeartbeatSolver>(game);
}

}  // namespace cw::playtest
