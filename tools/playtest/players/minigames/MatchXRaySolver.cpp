#include <algorithm>

#include "core/Curves.h"
#include "game/minigames/games/MatchXRay.h"
#include "playtest/players/minigames/Solver.h"

namespace cw::playtest {
namespace {

/// Drags the pieces to their places in turn; a slip drops one half way.
class MatchXRaySolver : public SolverOf<MatchXRay> {
public:
    using SolverOf::SolverOf;

    void act(const Turn& turn) override {
        const auto scan = std::ranges::find(game.scans(), false, &MatchXRay::Scan::done);
        if (scan == game.scans().end()) return;
        const Vec2 from = scan->piece->position;
        turn.hand.drag(game.toGlobal(from), game.toGlobal(math::lerp(turn.slips() ? 0.5 : 1, from, scan->place)));
    }
};

}  // namespace

std::unique_ptr<Solver> makeMatchXRaySolver(MinigameNode& game) {
    return std::make_unique<MatchXRaySolver>(game);
}

}  // namespace cw::playtest
