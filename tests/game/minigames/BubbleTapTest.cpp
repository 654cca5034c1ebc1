/*
 * Taps at bubbles in the syringe and checks how many a tap takes, from which groups, and how that
 * adds to the score. Positions are given in the syringe's own coordinates.
 */
#include "game/minigames/games/BubbleTap.h"

#include <gmock/gmock.h>

#include "support/MinigameTest.h"

namespace cw {
namespace {

struct BubbleTapTest : MinigameTest {
    // Shifts a point of the syringe to where it lies on the game.
    Vec2 inSyringe(Vec2 point) const { return at(point + Vec2{515, -14}); }
};

TEST_F(BubbleTapTest, AHitTakesFiveTapsAndAMissOneAndLooseBubblesLeaveThroughTheNeedle) {
    const auto& syringe = open<BubbleTap>({"BubbleTap", 2}, table(R"({deviation = 0, positions = {
        {x = 200, y = 350, scale = 0.3, num = 10, taps = 10}, {x = 420, y = 700, scale = 0.3, num = 10, taps = 10}}})"));
    tap(inSyringe({60, 350}));
    EXPECT_EQ(container->score, 0) << "beside the fluid";

    // The tap hits the first group, which loses five of its ten bubbles, and misses the second,
    // which loses one: 5 and 9 are left, and the score is 5 + 1.
    tap(inSyringe({200, 350}));
    run(2500);
    std::vector<int> left;
    for (const auto& group : syringe.groups()) {
        left.push_back(std::ranges::count_if(group.bubs, [](const auto& bubble) { return bubble.sprite->visible; }));
    }
    EXPECT_THAT(left, testing::ElementsAre(5, 9));
    EXPECT_EQ(container->score, 6);
}

TEST_F(BubbleTapTest, AsABossStageItNeedsCloseHitsAndMissesCountForNothing) {
    open({"BubbleTap", 2},
         table("{boss = 0, missTaps = 0, deviation = 0, positions = {{x = 40, y = 350, taps = 10}}}"));
    // With misses worth nothing, 50 units from the bubble scores 0 and 30 units scores 5.
    tap(inSyringe({90, 350}));
    EXPECT_EQ(container->score, 0);
    run(200);
    tap(inSyringe({70, 350}));
    EXPECT_EQ(container->score, 5);
}

TEST_F(BubbleTapTest, ATreatmentWithoutAColourLeavesNoDialogBehind) {
    EXPECT_THAT([&] { open({.className = "BubbleTap", .treatment = Table()}); },
                testing::ThrowsMessage<Fault>("This minigame does not have a color set."));
    EXPECT_TRUE(scene().children().empty());
}

}  // namespace
}  // namespace cw
