#include "engine/nodes/Button.h"
#include "game/minigames/games/CheckStable.h"
#include "playtest/players/minigames/Solver.h"

namespace cw::playtest {
namespace {

/// Presses the button of the lit trace; a slip presses any.
class CheckStableSolver : public SolverOf<CheckStable> {
public:
    using SolverOf::SolverOf;

    void act(const Turn& turn) override {
        turn.hand.tap(turn.slips() ? *turn.random.pick(game.buttons()) : game.rightButton());
    }
};

}  // namespace

std::unique_ptr<Solver> makeCheckStableSolver(MinigameNode& game) {
    return std::make_unique<CheckStableSolver>(game);
}

}  // namespace cw::playtest
