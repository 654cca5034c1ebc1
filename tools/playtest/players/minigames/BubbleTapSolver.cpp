/*
 * Taps at most one bubble a turn. While the game has a required bubble, the others are left alone,
 * even before that one is noticed. Otherwise the front bubbles of groups with taps left compete,
 * and the one with the highest urgency around it is tapped. The same noticing test runs while the
 * hand is busy, so time in sight already counts when the next move is chosen.
 */
#include <algorithm>

#include "core/Curves.h"
#include "engine/scenes/Scene.h"
#include "game/minigames/games/BubbleTap.h"
#include "playtest/players/minigames/Solver.h"

namespace cw::playtest {
namespace {

/// Taps the bubble that has the most work left round it.
class BubbleTapSolver : public SolverOf<BubbleTap> {
public:
    using SolverOf::SolverOf;

    void watch(const Turn& turn) override {
        if (const Sprite* required = game.requiredBubble()) notices(turn, *required);
        for (const BubbleTap::Group& group : game.groups()) {
            if (group.taps > 0) notices(turn, *group.bubs.front().sprite);
        }
    }

    void act(const Turn& turn) override {
        if (const Sprite* required = game.requiredBubble()) {
            if (notices(turn, *required)) turn.hand.tap(*required);
            return;
        }
        std::vector<const Sprite*> targets;
        for (const BubbleTap::Group& group : game.groups()) {
            const Sprite* front = group.bubs.front().sprite.get();
            if (group.taps > 0 && notices(turn, *front)) targets.push_back(front);
        }
        if (targets.empty()) return;
        // On equal urgency the earliest group wins, as max_element keeps the first.
        const auto best =
            std::ranges::max_element(targets, {}, [this](const Sprite* bubble) { return urgencyAt(bubble->position); });
        turn.hand.tapNearby((turn.slips() ? turn.random.pick(targets) : *best)->screenBounds().center());
    }

private:
    /// The bubbles are see-through, so one that lies behind another still shows.
    bool notices(const Turn& turn, const Sprite& bubble) const {
        const GameNode* over =
            bubble.scene() ? bubble.scene()->pictureAt(bubble.screenBounds().center(), &bubble) : nullptr;
        // Being covered by a bubble of some group still counts as seen; under anything else
        // isInSight decides.
        const bool isBehindABubble = std::ranges::any_of(game.groups(), [&](const BubbleTap::Group& group) {
            return std::ranges::any_of(group.bubs,
                                       [&](const BubbleTap::Bubble& each) { return each.sprite.get() == over; });
        });
        return turn.attention.notices(bubble, isInSight(bubble) || isBehindABubble, turn.hand.clockMs());
    }

    /// The group with the most taps left decides how long the play takes, so large counts weigh more.
    int urgencyAt(Vec2 point) const {
        const auto isHit = [&](const BubbleTap::Bubble& bubble) {
            return math::distance(point, bubble.sprite->position) < game.tapRadius();
        };
        int urgency = 0;
        for (const BubbleTap::Group& group : game.groups()) {
            // A group counts once, however many of its bubbles are in reach. One group with 3 taps
            // left gives 9 and beats two with 2 left, which give 8, though a plain sum would
            // prefer 4 to 3.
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
