#include "game/minigames/games/Massage.h"
#include "playtest/players/minigames/Solver.h"

namespace cw::playtest {
namespace {

/// Keeps moving to the front of the line.
class MassageSolver : public SolverOf<Massage> {
public:
    using SolverOf::SolverOf;

    void act(const Turn& turn) override {
        const Vec2 front = game.toGlobal(game.path().getPointAlongLines(game.progress()).position);
        if (!turn.hand.isDown()) return turn.hand.press(front);
        turn.hand.moveTo(front);
        if (turn.slips() && turn.slips()) turn.hand.release();
    }
};

}  // namespace

std::unique_ptr<Solver> makeMassageSolver(MinigameNode& game) {
    return std::make_unique<MassageSolver>(game);
}

}  // namespace cw::playtest
