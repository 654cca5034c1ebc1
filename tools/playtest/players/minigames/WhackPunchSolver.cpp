#include "core/Curves.h"
#include "game/minigames/games/WhackPunch.h"
#include "playtest/players/minigames/Solver.h"

namespace cw::playtest {
namespace {

/// Taps the oldest target that has been seen for the reaction time; a slip taps beside it. The punches come round
/// in the same order, so once a place has come twice the hand waits where the next one will be.
class WhackPunchSolver : public SolverOf<WhackPunch> {
public:
    using SolverOf::SolverOf;

    void watch(const Turn& turn) override {
        const std::vector<GameNode*> targets = game.targets();
        if (targets.empty()) return;
        GameNode& newest = *targets.back();
        if (lastSeen != &newest) {
            lastSeen = newest;
            isExpected = expected && math::distance(*expected, newest.position) < 1;
            order.push_back(newest.position);
        }
        for (const GameNode* each : targets) turn.notices(*each, isExpected && each == lastSeen);
    }

    void act(const Turn& turn) override {
        watch(turn);
        // The oldest that is seen; a fist may cover one for a moment.
        const std::vector<GameNode*> targets = game.targets();
        const auto seen = std::ranges::find_if(
            targets, [&](const GameNode* each) { return turn.notices(*each, isExpected && each == lastSeen); });
        if (seen == targets.end()) return;
        const GameNode& target = **seen;
        const Vec2 miss{0, turn.slips() ? 130.0 : 0.0};
        turn.hand.tap(game.toGlobal(target.position + miss));
        expected = comesAfter(target.position);
        if (expected) turn.hand.hover(game.toGlobal(*expected));
    }

private:
    std::optional<Vec2> comesAfter(Vec2 place) const {
        for (std::size_t i = 0; i + 1 < order.size(); ++i) {
            if (math::distance(order[i], place) < 1) return order[i + 1];
        }
        return std::nullopt;
    }

    Handle<GameNode> lastSeen;
    std::optional<Vec2> expected;
    bool isExpected = false;
    std::vector<Vec2> order;
};

}  // namespace

std::unique_ptr<Solver> makeWhackPunchSolver(MinigameNode& game) {
    return std::make_unique<WhackPunchSolver>(game);
}

}  // namespace cw::playtest
