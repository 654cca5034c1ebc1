/*
 * Follows floaters, the short words that rise from a point in the room, and checks that they give
 * way to badges, to the heroine's face, to the score bar and to one another. The tests put an
 * obstacle in the way, let time run and compare screen rectangles. Positions are set in the
 * level's own coordinates but measured on the screen, so toLocal stands between the two.
 */
#include "game/level/Floater.h"

#include <gtest/gtest.h>

#include "core/Curves.h"
#include "game/characters/PatientBadge.h"
#include "game/level/ClearView.h"
#include "support/ShiftTest.h"

namespace cw {
namespace {

class FloaterTest : public ShiftTest {
protected:
    // Looks through the balloon layer for the badge whose owner is this very patient. It throws
    // when there is none, so callers get a reference that needs no check.
    const PatientBadge& badgeOf(const Patient& patient) {
        for (const GameNode* node : level().balloonLayer().children()) {
            if (const auto* each = dynamic_cast<const PatientBadge*>(node); each && each->owner() == &patient) {
                return *each;
            }
        }
        throw std::logic_error("no badge");
    }
    static Rect textOf(const GameNode& floater) { return floater.children().front()->screenBounds(); }
    /// Sets the patient down, still, where what `part` of their badge shows comes to lie on the floater's words.
    void setUnder(Patient& patient, const GameNode& floater, std::optional<Rect> (PatientBadge::*part)() const) {
        // The offset from the head to the middle of the part, which is taken to stay the same as
        // the patient moves. With the head at (500, 400) and the part at (520, 300) it is (20,
        // -100); for words at (1000, 650) the patient then moves by (480, 350), which brings the
        // part to (1000, 650). The part must be showing, as its box is read unchecked.
        const Vec2 overHead = level().toLocal((badgeOf(patient).*part)()->center()) - patient.headPosition();
        patient.position += level().toLocal(textOf(floater).center()) - overHead - patient.headPosition();
    }
};

TEST_F(FloaterTest, ARisingFloaterSlidesOffTheHeartsAndTheBalloonOfOneWhoStopsUnderIt) {
    startShift();
    Patient& patient = admit("todo = {'talk'}");
    // Both boxes are dereferenced below, here and in setUnder, so the test stops if either is
    // absent.
    ASSERT_TRUE(badgeOf(patient).balloonBounds() && badgeOf(patient).heartsBounds());
    const Rect screen = level().screenBoundsOf(level().camera.visibleRect());
    for (const auto part : {&PatientBadge::balloonBounds, &PatientBadge::heartsBounds}) {
        GameNode& floater = level().createFloater({{"text", "+1"}, {"x", 1000}, {"y", 700}, {"name", "test"}});
        run(250);
        const Rect before = textOf(floater);
        setUnder(patient, floater, part);
        run(300);
        const Rect words = textOf(floater);
        const PatientBadge& badge = badgeOf(patient);
        EXPECT_FALSE(words.overlaps(*badge.balloonBounds())) << "the balloon is drawn over the floater";
        EXPECT_FALSE(words.overlaps(*badge.heartsBounds()));
        // A limit in the words' own size: words 40 wide may end up less than 120 from where they
        // were.
        EXPECT_LT(math::distance(words.center(), before.center()), 3 * words.width) << "it stays by its point";
        EXPECT_TRUE(screen.contains(words.topLeft()) && screen.contains({words.right(), words.bottom()}));
        run(2000);
    }
}

TEST_F(FloaterTest, AFloaterFromBesideTheHeroinesFaceRisesWellClearOfIt) {
    startShift();
    run(500);
    const Rect face = level().screenBoundsOf(hero().faceBounds());
    // From by her cheek on either side, and from under her chin, as the register's word comes by her at the till.
    for (const Vec2 from : {Vec2{face.x - 30, face.center().y}, Vec2{face.right() + 30, face.center().y},
                            Vec2{face.center().x, face.bottom() + 20}}) {
        const Vec2 at = level().toLocal(from);
        // A handle rather than a reference, since the floater may be gone after any run; the loop
        // ends when the handle is empty or the words are half faded.
        Handle<GameNode> floater = level().createFloater({{"text", "+6"}, {"x", at.x}, {"y", at.y}, {"name", "test"}});
        double nearest = 1e9;
        for (run(300); floater && floater->alpha > 0.5; run(100)) {
            const Rect words = textOf(*floater);
            // The largest of the four signed gaps. Words 30 to the left of the face at the same
            // height give 30, as the other gaps are negative; words that overlap the face by 5 at
            // the least give -5.
            const double apart = std::max(
                {face.x - words.right(), words.x - face.right(), face.y - words.bottom(), words.y - face.bottom()});
            nearest = std::min(nearest, apart);
        }
        EXPECT_GE(nearest, 24) << "from " << from.x << ", " << from.y << ": not against her face or hair";
        run(2000);
    }
}

TEST_F(FloaterTest, AFloaterThatABalloonFollowsWhereverItSlidesGoesSoonerThanItWouldRiseAway) {
    startShift();
    Patient& patient = admit("todo = {'talk'}");
    const Handle<GameNode> floater = level().createFloater({{"text", "+1"}, {"x", 1000}, {"y", 700}, {"name", "test"}});
    run(250);
    double underMs = 0;
    // The balloon is put back under the words at every step of 16, so sliding aside never frees
    // them for long. The limit of 1000 ends the loop if the floater stays; to pass, it must be
    // gone within 49 steps, or 784.
    while (floater && underMs < 1000) {
        setUnder(patient, *floater, &PatientBadge::balloonBounds);
        run(16);
        underMs += 16;
    }
    EXPECT_LT(underMs, 800) << "it slides aside once, and then goes, rather than lie under the balloon as it rises";
}

TEST_F(FloaterTest, AFloaterThatLandsOnAnotherMovesOffIt) {
    startShift();
    GameNode& first = level().createFloater({{"text", "Well done!\n+4"}, {"x", 1000}, {"y", 700}, {"name", "a"}});
    GameNode& second = level().createFloater({{"text", "NONSTOP\nCARE\n+1"}, {"x", 1000}, {"y", 700}, {"name", "b"}});
    run(250);
    // Both were made at the same point, so being apart here is already the floaters' doing. The
    // collision is then forced by moving the first onto the second.
    ASSERT_FALSE(textOf(first).overlaps(textOf(second))) << "they rise side by side";
    first.position += level().toLocal(textOf(second).center()) - level().toLocal(textOf(first).center());
    run(400);
    EXPECT_FALSE(textOf(first).overlaps(textOf(second)));
}

TEST_F(FloaterTest, AFloaterUnderTheScoreBarKeepsWellBelowItAllTheWayUp) {
    startShift();
    run(500);
    const std::vector<Sight> bars = clearView::neededOnScreen(level(), clearView::scoreBar);
    ASSERT_FALSE(bars.empty());
    // A place's word and a score, each from high up under the bar.
    for (const auto& [x, y, keepNear] : {std::tuple{700, 150, true}, {1300, 100, false}}) {
        Handle<GameNode> floater = level().createFloater(
            {{"text", "It needs tidying first!"}, {"x", x}, {"y", y}, {"name", "test"}, {"keepNear", keepNear}});
        double closest = 1e9;
        for (run(300); floater && floater->alpha > 0.5; run(100)) {
            const Rect words = textOf(*floater);
            for (const Sight& bar : bars) {
                // A bar counts only while the words are below or above it in the same columns; one
                // off to the side cannot be touched by rising.
                if (bar.box.x < words.right() && words.x < bar.box.right()) {
                    closest = std::min(closest, words.y - bar.box.bottom());
                }
            }
        }
        EXPECT_GE(closest, 20) << x;
        // The starting value is left in place if no bar ever shared a column with the words, and
        // the check above would then pass without having compared anything.
        EXPECT_LT(closest, 1e9) << "it rises under the bar";
        run(2000);
    }
}

}  // namespace
}  // namespace cw
