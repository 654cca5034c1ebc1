#include <algorithm>

#include "core/Curves.h"
#include "game/minigames/games/UltrasoundClots.h"
#include "playtest/players/minigames/Solver.h"

namespace cw::playtest {
namespace {

constexpr Vec2 drift{110, -70};
constexpr double glanceMs = 100;

/// Holds the lens on the nearest clot.
class UltrasoundClotsSolver : public SolverOf<UltrasoundClots> {
public:
    using SolverOf::SolverOf;

    void act(const Turn& turn) override {
        if (!game.minigameStarted) return;
        const Vec2 centre = game.lens().centre();
        if (!turn.hand.isDown()) return turn.hand.press(game.toGlobal(centre));

        const auto distance = [&](const UltrasoundClots::Clot& clot) {
            return clot.done ? INFINITY : math::distance(clot.base, centre);
        };
        const auto nearest = std::ranges::min_element(game.clots(), {}, distance);
        if (nearest == game.clots().end() || nearest->done) return;
        turn.hand.moveTo(game.toGlobal(turn.slips() ? nearest->base + drift : nearest->base));
        turn.hand.wait(glanceMs);
    }
};

}  // namespace

std::unique_ptr<Solver> makeUltrasoundClotsSolver(MinigameNode& game) {
    return std::make_unique<UltrasoundClotsSolver>(game);
}

}  // namespace cw::playtest
