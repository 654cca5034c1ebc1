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

    void watch(const Turn& turn) override {
        for (const HookUp::Plug& plug : game.plugs()) {
            if (!plug.plugged) notices(turn, plug);
        }
    }

    void act(const Turn& turn) override {
        const HookUp::Plug* plug = nextPlug();
        if (!plug || !notices(turn, *plug)) return;
        // The slot with the plug's design is looked for along the row of slots.
        if (finds.isNew(*plug->node)) turn.scan(static_cast<std::size_t>(game.slotCount()));
        const Vec2 from = plug->node->toGlobal({});
        turn.hand.drag(from, math::lerp(turn.slips() ? 0.5 : 1, from, plug->slot->toGlobal({})));
    }

private:
    /// A plug that the arrow of the tutorial covers, or that has been dropped at the edge, is found by its cable.
    static bool notices(const Turn& turn, const HookUp::Plug& plug) {
        const bool isSeen = isInSight(*plug.node) || (plug.cable && isInSight(*plug.cable));
        return turn.attention.notices(*plug.node, isSeen, turn.hand.clockMs());
    }

    const HookUp::Plug* nextPlug() const {
        const auto plug = std::ranges::find(game.plugs(), false, &HookUp::Plug::plugged);
        return plug == game.plugs().end() ? nullptr : &*plug;
    }

    Finds finds;
};

}  // namespace

std::unique_ptr<Solver> makeHookUpSolver(MinigameNode& game) {
    return std::make_unique<HookUpSolver>(game);
}

}  // namespace cw::playtest
