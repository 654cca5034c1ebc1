#include "engine/nodes/Button.h"
#include "game/minigames/games/SearchMeds.h"
#include "playtest/players/minigames/Solver.h"

namespace cw::playtest {
namespace {

/// Looks the shelves over and picks the right box where it is seen, or any box in sight when there is no right one.
class SearchMedsSolver : public SolverOf<SearchMeds> {
public:
    using SolverOf::SolverOf;

    void act(const Turn& turn) override {
        // The name is read, and the shelves are looked along for it.
        turn.scan(game.boxes().size());
        std::vector<Vec2> inSight;
        for (const Handle<Button>& box : game.boxes()) {
            if (const std::optional<Vec2> point = box ? exposedPoint(*box) : std::nullopt) inSight.push_back(*point);
        }
        const std::optional<Vec2> right = game.rightBox() ? exposedPoint(*game.rightBox()) : std::nullopt;
        // A right box that is not in sight is not found: the shelves are looked along again.
        if (game.rightBox() && !right) return turn.glance();
        if (right && !turn.slips()) return turn.hand.tap(*right);
        if (!inSight.empty()) turn.hand.tap(turn.random.pick(inSight));
    }
};

}  // namespace

std::unique_ptr<Solver> makeSearchMedsSolver(MinigameNode& game) {
    return std::make_unique<SearchMedsSolver>(game);
}

}  // namespace cw::playtest
