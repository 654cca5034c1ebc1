/*
 * Pulls shards out of wounds by dragging and checks how far they follow the hand, when they count
 * as out, and that the tutorial's arrow goes away. A shard's position is measured within its
 * wound, where y falls towards 0 as it comes out.
 */
#include "game/minigames/games/CutsCuts.h"

#include <gmock/gmock.h>

#include "support/MinigameTest.h"

namespace cw {
namespace {

using CutsCutsTest = MinigameTest;

TEST_F(CutsCutsTest, AShardMovesOnlyWithinItsPlayAndCountsOnceItsTipIsOut) {
    // The wound is turned by half a circle, so pulling down on the screen draws the shard out.
    const auto& limb = open<CutsCuts>({"CutsCuts", 1}, table(R"({hearts = {60000}, cuts = {
        {x = 800, y = 400, rotation = math.pi, slope = 0.5, move = 10, object = {image = "cuts_glass1", y = 100}}}})"));
    const Sprite& shard = *limb.cuts().front().shard;
    drag(at({800, 350}), at({800, 600}));
    EXPECT_EQ(shard.position.y, 100) << "taken by its buried part";
    drag(at({800, 450}), at({800, 200}));
    EXPECT_EQ(shard.position.y, 100) << "pushed in";

    // The hand goes 60 down and 200 aside. The shard comes out by 60, from 100 to 40, but aside it
    // gets no further than its play of 10 plus the slope's 60 × 0.5, which is 40.
    drag(at({800, 450}), at({600, 510}));
    EXPECT_NEAR(shard.position.y, 40, 0.01);
    EXPECT_NEAR(shard.position.x, 10 + 60 * 0.5, 0.01);
    EXPECT_EQ(container->score, 0);

    // Another 42 units take y from 40 to -2, past the edge, and the wound is done.
    drag(at({760, 450}), at({760, 492}));
    EXPECT_TRUE(container->isWon());
}

TEST_F(CutsCutsTest, TheDirectionArrowGoesEvenWhenTheShardComesOutInOneMove) {
    auto& limb = open<CutsCuts>({.className = "CutsCuts", .tutorial = true});
    const auto showsArrow = [&] {
        return limb.traverse([](GameNode& node) {
            const auto* sprite = dynamic_cast<Sprite*>(&node);
            return sprite && sprite->imageId() == "hint_arrow:game";
        });
    };
    const GameNode& wound = *limb.cuts().front().shard->parent();
    // Points are given in the wound's own coordinates and converted, so the drag runs outwards
    // however the wound is turned.
    press(wound.toGlobal({0, -50}));
    run(50);
    EXPECT_TRUE(showsArrow());
    // The whole way out is a single move of 250 units, with no stop in between at which the arrow
    // could be cleared.
    moveTo(wound.toGlobal({0, -300}));
    release(wound.toGlobal({0, -300}));
    run(1000);
    EXPECT_EQ(container->tutorialState, 3);
    EXPECT_FALSE(showsArrow());
}

}  // namespace
}  // namespace cw
