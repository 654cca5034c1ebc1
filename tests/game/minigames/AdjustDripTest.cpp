/*
 * Plays the drip game through simulated touches and reads the outcome back from the wheel, the
 * rate, the patient's face, the time bar and the verdict. The tests open it with a small table
 * that fixes the starting rate and sometimes the target, so the expected numbers follow from the
 * drag distances alone. Touches at x 1306 land on the wheel; a greater y means a hand further
 * down, which raises the rate. Later checks in a test build on the rate that earlier touches left.
 */
#include "game/minigames/games/AdjustDrip.h"

#include "engine/nodes/Button.h"
#include "game/characters/rig/Portrait.h"
#include "game/minigames/Resident.h"
#include "game/objects/BalloonDialog.h"
#include "support/MinigameTest.h"

namespace cw {
namespace {

using AdjustDripTest = MinigameTest;

TEST_F(AdjustDripTest, ADragStepsEveryThirtyUnitsAndATapStepsOnce) {
    const auto& drip = open<AdjustDrip>({"AdjustDrip", 1}, table("{dripStart = 100}"));
    press(at({1306, 520}));
    // A step is 20 for 30 units of travel, counted from the last notch and not from the press.
    // From 520, 549 is 29 units and does nothing, 551 gives 120 and 581 gives 140 with the notch
    // now at 580. Going back to 551 is 29 units short of the next step, so 140 stays; 549 is 31
    // and gives 120. The long pull up to 200 stops at the lower limit of 30.
    for (const auto& [y, interval] : {std::pair{549, 100}, {551, 120}, {581, 140}, {551, 140}, {549, 120}, {200, 30}}) {
        moveTo(at({1306, static_cast<double>(y)}));
        EXPECT_EQ(drip.interval(), interval) << y;
    }
    release(at({1306, 200}));
    const int frame = drip.wheel().frame;
    // A tap above the middle asks for a lower rate; at the limit the wheel must not turn either,
    // so its frame is compared as well as the rate.
    tap(at({1306, 480}));
    EXPECT_EQ(drip.wheel().frame, frame) << "it is at its limit";
    // The tap on the wheel adds one step, from 30 to 50, and the tap at x 1000 misses the wheel
    // and adds none.
    tap(at({1306, 560}));
    tap(at({1000, 560}));
    EXPECT_EQ(drip.interval(), 50);
}

TEST_F(AdjustDripTest, QuickFlicksAndTheArrowHeadsTurnTheWheelTheWayTheHandWentAndATurnShortOfAStepDoesNot) {
    const auto& drip = open<AdjustDrip>({"AdjustDrip", 1}, table("{dripStart = 600}"));
    struct Turn {
        double pressedAt;
        std::vector<double> moves;
        double releasedAt;
        double change;
    };
    // A release counts like a move: with no move between, 520 to 570 is one step and 520 to 450,
    // 70 units, is two. Partial steps are dropped, so 45 units give one step, and 12 units give
    // none and are not taken for a tap. The touches at 355 and 687 are taps on the arrow heads.
    for (const auto& [pressedAt, moves, releasedAt, change] :
         {Turn{520, {532}, 532, 0}, Turn{520, {508}, 508, 0}, Turn{520, {}, 570, 20}, Turn{520, {}, 450, -40},
          Turn{520, {565}, 565, 20}, Turn{520, {540}, 520, 0}, Turn{355, {}, 355, -20}, Turn{687, {}, 687, 20}}) {
        // The drip stays open across the turns, so the change is measured from the rate the
        // previous turn left.
        const double before = drip.interval();
        press(at({1306, pressedAt}));
        for (const double y : moves) moveTo(at({1306, y}));
        release(at({1306, releasedAt}));
        run(100);
        EXPECT_EQ(drip.interval() - before, change) << pressedAt << " to " << releasedAt;
    }
}

TEST_F(AdjustDripTest, TheRibsFollowTheHandAndSettleIntoTheNotch) {
    const auto& drip = open<AdjustDrip>({"AdjustDrip", 1}, table("{dripStart = 600}"));
    const double rest = drip.wheelRibs().position.y;
    press(at({1306, 520}));
    // While held, the ribs move one to one with the hand, 12 and then 40 units, although the rate
    // has stepped just once.
    for (const double y : {532, 560}) {
        moveTo(at({1306, y}));
        run(10);
        EXPECT_NEAR(drip.wheelRibs().position.y - rest, y - 520, 0.01) << y;
    }
    release(at({1306, 560}));
    // After the release the ribs roll back from 40 units to 30, the distance of the one whole step
    // taken.
    run(200);
    EXPECT_NEAR(drip.wheelRibs().position.y - rest, 30, 0.01) << "one step's roll";
}

TEST_F(AdjustDripTest, TheTimeBarIsFullWhenTheGameFirstShowsWhole) {
    // The dialog is opened through the scene so that the loop below stops in the very update in
    // which it becomes Open, before any playing time has passed.
    container = dynamic_cast<Minigame&>(scene().openDialog(minigames::describeContainer(game, {"AdjustDrip", 1})));
    while (container->phase() != Dialog::Phase::Open) engine.update(60);
    EXPECT_EQ(container->timerProgress(), 0);
    // 95 ms use up a hundredth of the bar, which puts the whole time at 9,500 ms.
    engine.update(95);
    EXPECT_NEAR(container->timerProgress(), 0.01, 1e-9);
}

TEST_F(AdjustDripTest, EachStepShowsOnTheFaceWhetherItWentTheRightWay) {
    const auto& drip = open<AdjustDrip>({"AdjustDrip", 1}, table("{dripStart = 600, dripTarget = 900}"));
    const auto face = [&] { return drip.patientFace().getField("face").toString(); };
    EXPECT_EQ(face(), "pain");
    press(at({1306, 520}));
    // The face judges the direction of the last step, not the rate. Moving to 580 and 640 climbs
    // towards 900; moving back to 540 takes three steps off, from 680 to 620, and worries the
    // patient although 620 is still better than the start.
    for (const auto& [y, shown] : {std::pair{580, "hopeful"}, {640, "hopeful"}, {540, "worried"}}) {
        moveTo(at({1306, static_cast<double>(y)}));
        EXPECT_EQ(face(), shown) << y;
        run(100);
    }
    run(1000);
    EXPECT_EQ(face(), "pain") << "a pause shows the rate again";
    moveTo(at({1306, 1000}));
    EXPECT_EQ(face(), "delighted");
    release(at({1306, 1000}));
}

TEST_F(AdjustDripTest, SettingWinsWithinTheDeviationAndLosesBeyondIt) {
    // With a target of 800 the accepted band is 750 to 850, both ends included; the starts one
    // outside it lose.
    for (const int start : {749, 750, 850, 851}) {
        tap(open<AdjustDrip>({"AdjustDrip", 1}, {{"dripStart", start}, {"dripTarget", 800}}).setButton());
        EXPECT_TRUE(container->finished());
        EXPECT_EQ(container->isWon(), start == 750 || start == 850) << start;
        // The closing dialog must be gone before the next pass opens another.
        runUntil([this] { return !container; });
    }
}

TEST_F(AdjustDripTest, TheTutorialShowsHowFromTheStartAndOffersTheButtonOnlyWhileTheRateIsRight) {
    // The rate starts 60 above the target, too far for the button. One step down gives 740, 40
    // away, and enables it; one step up returns to 760 and disables it again, all without leaving
    // tutorial state 1.
    const auto& drip =
        open<AdjustDrip>({.className = "AdjustDrip", .tutorial = true}, table("{dripStart = 760, dripTarget = 700}"));
    // From the first moment, with nothing to answer first: what to do, and the wheel's arrow and the button in sight.
    const BalloonDialog* words = container->resident().balloon();
    ASSERT_TRUE(words);
    EXPECT_EQ(words->textId, "AdjustDrip_tutorial2");
    EXPECT_FALSE(container->answerButton());
    EXPECT_TRUE(drip.wayArrow().visible);
    EXPECT_EQ(drip.wayArrow().alpha, 1);
    EXPECT_EQ(drip.setButton().alpha, 1);
    EXPECT_FALSE(drip.setButton().enabled);
    tap(at({1306, 480}));
    EXPECT_TRUE(drip.setButton().enabled);
    tap(at({1306, 560}));
    EXPECT_FALSE(drip.setButton().enabled);
    EXPECT_EQ(container->tutorialState, 1);
}

}  // namespace
}  // namespace cw
