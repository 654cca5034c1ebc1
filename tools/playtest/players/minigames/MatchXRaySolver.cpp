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

    void watch(const Turn& turn) override {
        for (const MatchXRay::Scan& scan : game.scans()) {
            if (!scan.done) turn.notices(*scan.piece);
        }
    }

    void act(const Turn& turn) override {
        const MatchXRay::Scan* scan = nextScan();
        if (!scan || !turn.notices(*scan->piece)) return;
        // Where the piece fits is found in the picture.
        if (finds.isNew(*scan->piece)) turn.search();
        const Vec2 from = scan->piece->position;
        turn.hand.drag(game.toGlobal(from), game.toGlobal(math::lerp(turn.slips() ? 0.5 : 1, from, scan->place)));
    }

private:
    const MatchXRay::Scan* nextScan() const {
        const auto scan = std::ranges::find(game.scans(), false, &MatchXRay::Scan::done);
        return scan == game.scans().end() ? nullptr : &*scan;
    }

    Finds finds;
};

}  // namespace

std::unique_ptr<Solver> makeMatchXRaySolver(MinigameNode& game) {
    return std::make_unique<MatchXRaySolver>(game);
}

}  // namespace cw::playtest
