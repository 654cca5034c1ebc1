#include <algorithm>

#include "game/minigames/games/SuckMess.h"
#include "playtest/players/minigames/Solver.h"

namespace cw::playtest {
namespace {

constexpr Vec2 stroke{45, 0};
constexpr double dawdleMs = 200;

/// Scrubs to and fro over one spot after another.
class SuckMessSolver : public SolverOf<SuckMess> {
public:
    using SolverOf::SolverOf;

    void act(const Turn& turn) override {
        watch(turn);
        const auto mess = std::ranges::find(game.messes(), false, &SuckMess::Mess::done);
        // A spot is gone to once it has been noticed; the finger stays on one that is being cleared.
        if (!turn.hand.isDown() && (!mess->picture || !turn.notices(*mess->picture))) return;
        const Vec2 finger = game.toGlobal(mess->desc.position - SuckMess::tipOffset);
        if (!turn.hand.isDown()) return turn.hand.press(finger);
        if (turn.slips()) turn.hand.wait(dawdleMs);
        for (const double side : {1, -1, 1, -1}) turn.hand.moveTo(finger + stroke * side);
    }

    void watch(const Turn& turn) override {
        for (const SuckMess::Mess& mess : game.messes()) {
            if (!mess.done && mess.picture) turn.notices(*mess.picture);
        }
    }
};

}  // namespace

std::unique_ptr<Solver> makeSuckMessSolver(MinigameNode& game) {
    return std::make_unique<SuckMessSolver>(game);
}

}  // namespace cw::playtest
