#include "engine/nodes/Button.h"
#include "game/minigames/games/SearchMeds.h"
#include "playtest/players/minigames/Solver.h"

namespace cw::playtest {
namespace {

/// Looks the shelves over and picks the right box, or any box when there is no right one.
class SearchMedsSolver : public SolverOf<SearchMeds> {
public:
    using SolverOf::SolverOf;

    void act(const Turn& turn) override {
        // The name is read, and the shelves are looked along for it.
        turn.scan(game.boxes().size());
        turn.hand.tap(game.rightBox() && !turn.slips() ? *game.rightBox() : *turn.random.pick(game.boxes()));
    }
};

}  // namespace

std::unique_ptr<Solver> makeSearchMedsSolver(MinigameNode& game) {
    return std::make_unique<SearchMedsSolver>(game);
}

}  // namespace cw::playtest
