/*
 * Taps the first empty hole each turn, and turns to the press button once no hole is empty. Holes
 * and button are watched from the start, so their time in sight builds up before their turn comes.
 */
#include <algorithm>

#include "engine/nodes/Button.h"
#include "game/minigames/games/MakePills.h"
#include "playtest/players/minigames/Solver.h"

namespace cw::playtest {
namespace {

constexpr Vec2 slipOffset{0, -150};

/// Fills the holes in their order, then presses.
class MakePillsSolver : public SolverOf<MakePills> {
public:
    using SolverOf::SolverOf;

    void act(const Turn& turn) override {
        watch(turn);
        const auto hole = std::ranges::find_if(game.holes(), &MakePills::Hole::isEmpty);
        if (hole == game.holes().end()) {
            if (turn.notices(game.pressButton())) turn.hand.tap(game.pressButton());
            return;
        }
        // A hole without a sprite, or not yet noticed, holds up the turn: later holes are not
        // tried in its place.
        if (!hole->sprite || !turn.notices(*hole->sprite)) return;
        turn.hand.tapNearby(game.toGlobal(hole->centre + (turn.slips() ? slipOffset : Vec2())));
    }

    void watch(const Turn& turn) override {
        for (const MakePills::Hole& hole : game.holes()) {
            if (hole.sprite && hole.isEmpty()) turn.notices(*hole.sprite);
        }
        turn.notices(game.pressButton());
    }
};

}  // namespace

std::unique_ptr<Solver> makeMakePillsSolver(MinigameNode& game) {
    return std::make_unique<MakePillsSolver>(game);
}

}  // namespace cw::playtest
