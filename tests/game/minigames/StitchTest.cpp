/*
 * Stitches wounds point by point and checks the order allowed, the reach of a touch, the thread,
 * the markers and the choice of skin image. A wound's current dot moves on as its points are made,
 * so the tests ask for its position anew before they tap.
 */
#include "game/minigames/games/Stitch.h"

#include <gmock/gmock.h>

#include "core/Curves.h"
#include "game/minigames/games/TargetDot.h"
#include "support/MinigameTest.h"

namespace cw {
namespace {

struct StitchTest : MinigameTest {
    static Vec2 pointOf(const Stitch::Wound& wound) { return wound.currentDot().toGlobal({}); }
};

TEST_F(StitchTest, AnyWoundMayBeBegunButThenMustBeFinishedFirst) {
    const auto& wounds = open<Stitch>({"Stitch", 6}).wounds();
    // Taps 101 and 99 above the dot enclose the reach of a touch.
    tap(pointOf(wounds[1]) + Vec2{0, -101});
    EXPECT_EQ(container->score, 0) << "just out of reach";
    tap(pointOf(wounds[1]) + Vec2{0, -99});
    // The second wound is now begun, so this tap on the first one is ignored and the score stays
    // at 1.
    tap(pointOf(wounds[0]));
    EXPECT_EQ(container->score, 1);

    tap(pointOf(wounds[1]));
    EXPECT_EQ(wounds[1].sprite->frame, wounds[1].sprite->frameCount() - 1);
    EXPECT_FALSE(wounds[1].thread);
    for (int point = 0; point < 4; ++point) tap(pointOf(wounds[0]));
    EXPECT_TRUE(container->isWon());
}

TEST_F(StitchTest, TheThreadEndsAtTheFinger) {
    const auto& wound = open<Stitch>({"Stitch", 1}).wounds().front();
    press(pointOf(wound));
    for (const Vec2 finger : {at({1500, 900}), at({200, 380})}) {
        moveTo(finger);
        // The thread's far end is its own full height, converted to screen units so that it can be
        // compared with the finger.
        EXPECT_LT(math::distance(wound.thread->toGlobal({0, wound.thread->size().y}), finger), 0.01);
    }
}

TEST_F(StitchTest, APointMadeWhileTheMarkersAreHiddenRevealsThem) {
    auto& stitch = open<Stitch>({"Stitch", 3}, table("{boss = 0}"));
    stitch.hideMarkers();
    tap(pointOf(stitch.wounds()[0]));
    run(1000);
    EXPECT_EQ(stitch.wounds()[0].currentDot().alpha, 1);
    EXPECT_EQ(stitch.wounds()[1].currentDot().alpha, 1);
}

TEST_F(StitchTest, ASkinToneWithoutAnImageIsAFault) {
    EXPECT_THAT(
        [&] {
            // The table offers an image for light skin alone, so opening the game for a dark
            // patient must throw.
            open({"Stitch", 1}, table(R"({skin = {light = "stitch_1_skin_light"}})"));
        },
        testing::ThrowsMessage<Fault>("This minigame does not have an option for this skin tone: \"dark\"."));
}

}  // namespace
}  // namespace cw
