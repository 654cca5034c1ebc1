/*
 * Works through the cuts in the game's order, one drag a turn, and stays on the first unfinished
 * one until the game marks it done. A shard let go half way is therefore simply dragged again from
 * where it then lies.
 */
#include <algorithm>

#include "game/minigames/games/CutsCuts.h"
#include "playtest/players/minigames/Solver.h"

namespace cw::playtest {
namespace {

/// Takes each shard just above the skin and pulls it straight out; a slip lets go half way.
class CutsCutsSolver : public SolverOf<CutsCuts> {
public:
    using SolverOf::SolverOf;

    void watch(const Turn& turn) override {
        for (const CutsCuts::Cut& cut : game.cuts()) {
            if (!cut.done) turn.notices(*cut.shard);
        }
    }

    void act(const Turn& turn) override {
        constexpr double clearance = 30;
        const CutsCuts::Cut* cut = nextCut();
        if (!cut || !turn.notices(*cut->shard)) return;
        const Vec2 tip = cut->shard->position;
        const Vec2 hold{tip.x, std::min(tip.y, cut->clipY) - clearance};
        // With clipY at 100 and the tip at 140, the hold is at 70 and the pull is -70, or -35 on a
        // slip. Both are in the wound's coordinates.
        const Vec2 pull{0, (cut->clipY - clearance - tip.y) * (turn.slips() ? 0.5 : 1)};
        const GameNode& wound = *cut->shard->parent();
        turn.hand.drag(wound.toGlobal(hold), wound.toGlobal(hold + pull));
    }

private:
    const CutsCuts::Cut* nextCut() const {
        const auto cut = std::ranges::find(game.cuts(), false, &CutsCuts::Cut::done);
        return cut == game.cuts().end() ? nullptr : &*cut;
    }
};

}  // namespace

std::unique_ptr<Solver> makeCutsCutsSolver(MinigameNode& game) {
    return std::make_unique<CutsCutsSolver>(game);
}

}  // namespace cw::playtest
