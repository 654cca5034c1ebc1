#include "game/minigames/games/FillUp.h"
#include "playtest/players/minigames/Solver.h"

namespace cw::playtest {
namespace {

/// Waits for the level to reach the zone, which it is seen to near; a slip is a stop that comes too late.
class FillUpSolver : public SolverOf<FillUp> {
public:
    using SolverOf::SolverOf;

    void act(const Turn& turn) override {
        // The bottle that is filling has to have been noticed; after that its level is followed.
        if (!turn.notices(game.activeBottle())) return;
        if (!game.canStop() || game.level() == FillUp::Level::TooLow) return;
        // The level rises steadily, so the stop is timed to its reaching the zone, a little late or not.
        turn.hand.wait(turn.slips() ? lateMs : turn.random(0, turn.attention.reflexes.timingMs));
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
