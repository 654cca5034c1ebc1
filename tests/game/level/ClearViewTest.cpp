/*
 * Checks on a running shift that what pops up over the room leaves in view what the player needs
 * to see. A patient is led through treatment towards the register, and the tests compare screen
 * rectangles of the banner, the coin and the floaters' words, measured after a wait that lets them
 * settle.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "game/characters/PatientBadge.h"
#include "game/level/ClearView.h"
#include "game/screens/LevelScene.h"
#include "game/screens/ShiftHud.h"
#include "support/ShiftTest.h"

namespace cw {
namespace {

using State = Patient::State;

class ClearViewTest : public ShiftTest {
protected:
    /// Starts a shift in which somebody waits at the register to pay.
    Patient& startWithSomebodyPaying() {
        game.globals.set("starScores", table("{[0] = {[0] = {target = 10, expert = 20, mega = 30}}}"));
        startShift();
        Patient& patient = admit("todo = {'talk'}");
        send(patient, "bed");
        workAt(patient);
        // The state and the end of the walk are awaited together, as the tests measure the patient
        // where they stand. A failed ASSERT returns without a value, which a method that gives a
        // Patient cannot do, hence EXPECT.
        EXPECT_TRUE(runUntil([&] { return patient.state() == State::Paying && !patient.isWalking(); }));
        return patient;
    }
    // The share of `box` that is covered, not of `over`: 50 by 20 shared with a box of 100 by 100
    // gives 0.1. The box must have an area.
    static double shareOf(const Rect& over, const Rect& box) { return over.sharedArea(box) / (box.width * box.height); }
};

TEST_F(ClearViewTest, TheBannerOfAStarStandsOffTheScoreBarTheRegisterAndTheFaces) {
    const Patient& payer = startWithSomebodyPaying();
    shift().addScore(shift().starScores.thresholds.front());
    const auto* hud = levelScene().getChild<ShiftHud>("shiftHud");
    ASSERT_TRUE(hud);
    // No banner and a banner without height both count as not there yet.
    ASSERT_TRUE(runUntil([&] { return hud->bannerOnScreen() && hud->bannerOnScreen()->height > 0; }, 1000));
    run(300);
    const Rect banner = *hud->bannerOnScreen();
    const std::vector<Rect> bar = levelScene().scoreBarOnScreen();
    ASSERT_FALSE(bar.empty());
    for (const Rect& part : bar) EXPECT_LT(shareOf(banner, part), 0.05) << "the score shows";
    EXPECT_EQ(banner.sharedArea(object("register").screenBounds()), 0);
    EXPECT_LT(shareOf(banner, level().screenBoundsOf(payer.faceBounds())), 0.2) << "at most a corner of the face";
}

TEST_F(ClearViewTest, WhereTheCoinOfOneOnTheWayToPayWillPopUpIsNeededAsTheCoinIs) {
    startShift();
    Patient& patient = admit("todo = {'talk'}");
    send(patient, "bed");
    tap(patient);
    ASSERT_TRUE(runUntil([&] { return patient.state() == State::Cured && patient.isWalking(); }));
    // Taken while the patient still walks; the coin is measured only after they arrive, so this
    // tests a forecast.
    const std::vector<Sight> needed = clearView::neededOnScreen(level(), clearView::badges);
    ASSERT_TRUE(runUntil([&] { return patient.state() == State::Paying && !patient.isWalking(); }));
    run(500);
    const std::optional<Rect> coin = patient.badge()->balloonBounds();
    ASSERT_TRUE(coin);
    const bool isKeptClear = std::ranges::any_of(
        needed, [&](const Sight& each) { return each.weight >= 10 && shareOf(each.box, *coin) > 0.8; });
    EXPECT_TRUE(isKeptClear) << "a banner that comes up as they walk would hide it";
}

TEST_F(ClearViewTest, AFloaterFromTheRegisterRisesBesideItAndOneFromAStationStaysOnIt) {
    startWithSomebodyPaying();
    const auto wordsOf = [&](const Object& from) {
        const Vec2 at = from.floaterPosition();
        const GameNode& floater =
            level().createFloater({{"text", "+9"}, {"x", at.x}, {"y", at.y}, {"name", from.name}});
        run(300);
        return floater.children().front()->screenBounds();
    };
    const Rect cashRegister = object("register").screenBounds();
    EXPECT_EQ(wordsOf(object("register")).sharedArea(cashRegister), 0) << "the next patient pays there";
    const Rect bed = object("bed").screenBounds();
    const Rect words = wordsOf(object("bed"));
    // Only the horizontal span is compared: the middle of the bed must lie between the two ends of
    // the words.
    EXPECT_TRUE(words.x < bed.center().x && bed.center().x < words.right()) << "a station's word is read as its own";
}

}  // namespace
}  // namespace cw
