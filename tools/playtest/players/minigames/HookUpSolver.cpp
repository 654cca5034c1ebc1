#include <algorithm>

#include "core/Curves.h"
#include "game/minigames/games/HookUp.h"
#include "playtest/players/minigames/Solver.h"

namespace cw::playtest {
namespace {

/// Connects the plugs from the top down; a slip drops one short of its slot.
class HookUpSolver : public SolverOf<HookUp> {
public:
    using SolverOf::SolverOf;

    void act(const Turn& turn) override {
        const auto plug = std::ranges::find(game.plugs(), false, &HookUp::Plug::plugged);
        if (plug == game.plugs().end()) return;
        const Vec2 from = plug->node->toGlobal({});
        turn.hand.drag(from, math::lerp(turn.slips() ? 0.5 : 1, from, plug->slot->toGlobal({})));
    }
};

}  // namespace

std::unique_ptr<Solver> makeHookUpSolver(MinigameNode& game) {
    return std::make_unique<HookUpSolver>(game);
}

}  // namespace cw::playtest
