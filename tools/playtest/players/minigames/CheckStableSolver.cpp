#include "engine/nodes/Button.h"
#include "game/minigames/games/CheckStable.h"
#include "playtest/players/minigames/Solver.h"

namespace cw::playtest {
namespace {

/// Presses the button of the lit trace; a slip presses any.
class CheckStableSolver : public SolverOf<CheckStable> {
public:
    using SolverOf::SolverOf;

    void watch(const Turn& turn) override {
        if (&game.rightButton() != lit) {
            lit = &game.rightButton();
            isLit = {};
        }
        isLit.holds(turn, true, hasPressed);
    }

    void act(const Turn& turn) override {
        watch(turn);
        // The traces light up from left to right, so after the first the next one is expected.
        if (!isLit.holds(turn, true, hasPressed)) return;
        // The button with the trace's picture is looked for along the row.
        turn.scan(game.buttons().size());
        turn.hand.tap(turn.slips() ? *turn.random.pick(game.buttons()) : game.rightButton());
        hasPressed = true;
        lit = nullptr;
    }

private:
    Cue isLit;
    const Button* lit = nullptr;
    bool hasPressed = false;
};

}  // namespace

std::unique_ptr<Solver> makeCheckStableSolver(MinigameNode& game) {
    return std::make_unique<CheckStableSolver>(game);
}

}  // namespace cw::playtest
