#include "engine/nodes/Button.h"
#include "game/minigames/games/CheckStable.h"
#include "playtest/players/minigames/Solver.h"

namespace cw::playtest {
namespace {

/// Presses the button of the lit trace once its light has been seen; a slip presses any.
class CheckStableSolver : public SolverOf<CheckStable> {
public:
    using SolverOf::SolverOf;

    void watch(const Turn& turn) override { litTrace(turn); }

    void act(const Turn& turn) override {
        const std::optional<std::size_t> trace = litTrace(turn);
        if (!trace) return;
        // The button with the trace's picture is looked for along the row.
        const Button& right = game.buttonOf(*trace);
        const Button& wanted = turn.slips() ? *turn.random.pick(game.buttons()) : right;
        const std::optional<Vec2> point = exposedPoint(wanted);
        if (!point) return turn.glance();
        turn.scan(game.buttons().size());
        turn.hand.tap(*point);
        hasPressed = true;
        // A wrong press is seen only as the trace stays lit, and the next press waits for that to sink in.
        if (&wanted != &right) turn.hand.wait(turn.attention.reflexes.reactionMs);
    }

private:
    /// The trace that is seen lit and has been noticed: the one furthest right, since a matched trace's light stays on
    /// a moment while the next one's comes up.
    std::optional<std::size_t> litTrace(const Turn& turn) {
        std::optional<std::size_t> lit;
        for (std::size_t trace = 0; trace < game.traceCount(); ++trace) {
            const Sprite* light = game.lightOf(trace);
            // The traces light up from left to right, so after the first the next one is expected.
            if (light && turn.attention.notices(*light, isInSight(*light), turn.hand.clockMs(), hasPressed))
                lit = trace;
            else if (light && isInSight(*light))
                lit.reset();
        }
        return lit;
    }

    bool hasPressed = false;
};

}  // namespace

std::unique_ptr<Solver> makeCheckStableSolver(MinigameNode& game) {
    return std::make_unique<CheckStableSolver>(game);
}

}  // namespace cw::playtest
