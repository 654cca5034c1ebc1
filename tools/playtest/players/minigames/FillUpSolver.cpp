#include "game/minigames/games/FillUp.h"
#include "playtest/players/minigames/Solver.h"

namespace cw::playtest {
namespace {

/// Waits for the level to reach the zone; a slip is a stop that comes too late.
class FillUpSolver : public SolverOf<FillUp> {
public:
    using SolverOf::SolverOf;

    void act(const Turn& turn) override {
        if (!game.canStop() || game.level() == FillUp::Level::TooLow) return;
        if (turn.slips()) turn.hand.wait(lateMs);
        turn.hand.tap(game);
    }

private:
    static constexpr double lateMs = 300;
};

}  // namespace

std::unique_ptr<Solver> makeFillUpSolver(MinigameNode& game) {
    return std::make_unique<FillUpSolver>(game);
}

}  // namespace cw::playtest
