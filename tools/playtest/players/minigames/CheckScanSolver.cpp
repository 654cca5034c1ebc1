#include <algorithm>

#include "game/minigames/games/CheckScan.h"
#include "playtest/players/minigames/Solver.h"

namespace cw::playtest {
namespace {

/// Taps each spot on either copy; a slip taps beside it.
class CheckScanSolver : public SolverOf<CheckScan> {
public:
    using SolverOf::SolverOf;

    void act(const Turn& turn) override {
        const auto spot = std::ranges::find(game.spots(), false, &CheckScan::Spot::done);
        if (spot == game.spots().end()) return;
        // Each difference is found by comparing the two copies.
        if (finds.isNew(*spot->sprite)) turn.search();
        const Vec2 place = spot->sprite->position + Vec2{0, turn.slips() ? 150.0 : 0.0};
        turn.hand.tap(game.toGlobal(turn.random() < 0.5 ? place : CheckScan::mirrored(place)));
    }

private:
    Finds finds;
};

}  // namespace

std::unique_ptr<Solver> makeCheckScanSolver(MinigameNode& game) {
    return std::make_unique<CheckScanSolver>(game);
}

}  // namespace cw::playtest
