#include <algorithm>

#include "core/Curves.h"
#include "engine/nodes/PaintSurface.h"
#include "game/minigames/games/ApplyCream.h"
#include "playtest/players/minigames/Solver.h"

namespace cw::playtest {
namespace {

constexpr double gridStep = 24;
constexpr double slipReach = 90;

/// Keeps the finger down, and always heads for the nearest bare spot.
class ApplyCreamSolver : public SolverOf<ApplyCream> {
public:
    using SolverOf::SolverOf;

    void act(const Turn& turn) override {
        watch(turn);
        std::vector<Vec2> spots = bareSpots();
        if (spots.empty()) return;
        Hand& hand = turn.hand;
        if (!hand.isDown()) {
            // The finger goes down on a patch that has been noticed.
            const auto shape = std::ranges::find(game.shapes(), false, &ApplyCream::Shape::isCovered);
            if (isNoticed(turn, *shape)) hand.press(spots.front());
            return;
        }
        // A stroke from one bare spot to the nearest one after it, for as long as a glance lasts.
        std::vector<Vec2> stroke;
        Vec2 at = hand.position();
        for (double reach = hand.pace.unitsPerSecond * turn.attention.reflexes.glanceMs / 1000;
             reach > 0 && !spots.empty();) {
            const auto next = std::ranges::min_element(spots, {}, [&](Vec2 spot) { return math::distance(spot, at); });
            reach -= math::distance(at, *next);
            at = *next;
            stroke.push_back(at);
            spots.erase(next);
        }
        if (turn.slips()) stroke = {at + Vec2{turn.random(-slipReach, slipReach), turn.random(-slipReach, slipReach)}};
        turn.trace(stroke);
    }

    void watch(const Turn& turn) override {
        for (const ApplyCream::Shape& shape : game.shapes()) {
            if (!shape.isCovered) isNoticed(turn, shape);
        }
    }

private:
    /// A patch is seen where its skin shows and where the cream over it does.
    static bool isNoticed(const Turn& turn, const ApplyCream::Shape& shape) {
        if (!shape.sprite || !shape.cream) return false;
        const bool isSeen = isInSight(*shape.sprite) || isInSight(*shape.cream);
        return turn.attention.notices(*shape.sprite, isSeen, turn.hand.clockMs());
    }

    /// The screen points still to be covered of the first unfinished shape.
    std::vector<Vec2> bareSpots() const {
        const auto shape = std::ranges::find(game.shapes(), false, &ApplyCream::Shape::isCovered);
        if (shape == game.shapes().end()) return {};
        std::vector<Vec2> spots;
        const Rect area = shape->cream->screenBounds();
        for (double y = area.y; y < area.bottom(); y += gridStep) {
            for (double x = area.x; x < area.right(); x += gridStep) {
                if (shape->cream->isBareAt({x, y})) spots.push_back({x, y});
            }
        }
        return spots;
    }
};

}  // namespace

std::unique_ptr<Solver> makeApplyCreamSolver(MinigameNode& game) {
    return std::make_unique<ApplyCreamSolver>(game);
}

}  // namespace cw::playtest
