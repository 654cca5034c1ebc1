#include <algorithm>

#include "game/minigames/games/Massage.h"
#include "playtest/players/minigames/Solver.h"

namespace cw::playtest {
namespace {

/// Keeps moving to the front of the line.
class MassageSolver : public SolverOf<Massage> {
public:
    using SolverOf::SolverOf;

    void act(const Turn& turn) override {
        const Vec2 front = pointAt(game.progress());
        if (!turn.hand.isDown()) {
            // The finger goes down where the arrows show the line to start, once they have been noticed.
            if (isLineNoticed(turn)) turn.hand.press(front);
            return;
        }
        // The line ahead is drawn, so it is traced rather than looked for a step at a time.
        std::vector<Vec2> ahead;
        for (double place = game.progress() + step; place < 1 + step; place += step)
            ahead.push_back(pointAt(std::min(place, 1.0)));
        turn.trace(ahead);
        if (turn.slips() && turn.slips()) turn.hand.release();
    }

    void watch(const Turn& turn) override { isLineNoticed(turn); }

private:
    static constexpr double step = 0.01;

    bool isLineNoticed(const Turn& turn) const {
        return std::ranges::any_of(game.frontArrows(),
                                   [&](const Handle<Sprite>& arrow) { return arrow && turn.notices(*arrow); });
    }

    Vec2 pointAt(double place) const { return game.toGlobal(game.path().getPointAlongLines(place).position); }
};

}  // namespace

std::unique_ptr<Solver> makeMassageSolver(MinigameNode& game) {
    return std::make_unique<MassageSolver>(game);
}

}  // namespace cw::playtest
