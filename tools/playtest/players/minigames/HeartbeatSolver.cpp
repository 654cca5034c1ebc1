#include "game/minigames/boss/Heartbeat.h"
#include "playtest/players/minigames/Solver.h"

namespace cw::playtest {
namespace {

constexpr Vec2 nearMiss{150, 0};

/// Taps the newest target as soon as it can be seen.
class HeartbeatSolver : public SolverOf<Heartbeat> {
public:
    using SolverOf::SolverOf;

    void watch(const Turn& turn) override {
        if (!game.targets().empty()) turn.notices(*game.targets().back());
    }

    void act(const Turn& turn) override {
        if (game.targets().empty() || !turn.notices(*game.targets().back())) return;
        const Vec2 target = game.targets().back()->toGlobal({});
        turn.hand.tap(turn.slips() ? target + nearMiss : target);
    }
};

}  // namespace

std::unique_ptr<Solver> makeHeartbeatSolver(MinigameNode& game) {
    return std::make_unique<HeartbeatSolver>(game);
}

}  // namespace cw::playtest
