#include <algorithm>

#include "core/Curves.h"
#include "game/minigames/games/BubbleTap.h"
#include "playtest/players/minigames/Solver.h"

namespace cw::playtest {
namespace {

/// Taps the bubble that has the most work left round it.
class BubbleTapSolver : public SolverOf<BubbleTap> {
public:
    using SolverOf::SolverOf;

    void watch(const Turn& turn) override {
        if (const Sprite* required = game.requiredBubble()) turn.notices(*required);
        for (const BubbleTap::Group& group : game.groups()) {
            if (group.taps > 0) turn.notices(*group.bubs.front().sprite);
        }
    }

    void act(const Turn& turn) override {
        if (const Sprite* required = game.requiredBubble()) {
            if (turn.notices(*required)) turn.hand.tap(*required);
            return;
        }
        std::vector<const Sprite*> targets;
        for (const BubbleTap::Group& group : game.groups()) {
            const Sprite* front = group.bubs.front().sprite.get();
            if (group.taps > 0 && turn.notices(*front)) targets.push_back(front);
        }
        if (targets.empty()) return;
        const auto best =
            std::ranges::max_element(targets, {}, [this](const Sprite* bubble) { return urgencyAt(bubble->position); });
        turn.hand.tapNearby((turn.slips() ? turn.random.pick(targets) : *best)->screenBounds().center());
    }

private:
    /// The group with the most taps left decides how long the play takes, so large counts weigh more.
    int urgencyAt(Vec2 point) const {
        const auto isHit = [&](const BubbleTap::Bubble& bubble) {
            return math::distance(point, bubble.sprite->position) < game.tapRadius();
        };
        int urgency = 0;
        for (const BubbleTap::Group& group : game.groups()) {
            if (std::ranges::any_of(group.bubs, isHit)) urgency += group.taps * group.taps;
        }
        return urgency;
    }
};

}  // namespace

std::unique_ptr<Solver> makeBubbleTapSolver(MinigameNode& game) {
    return std::make_unique<BubbleTapSolver>(game);
}

}  // namespace cw::playtest
