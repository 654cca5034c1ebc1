/*
 * Runs a tapping game in which a tap near a target sets off a punch that plays out over about a
 * second. onTick moves the pads and brings up targets, while onTouchBegin judges a tap at once and
 * hands it on as a Punch. commitPunch then schedules throwFist, land and endPunch on fixed delays,
 * so several punches can overlap. runningPunches holds back the end of the minigame until the last
 * of them is over. In the tutorial, tutorialState decides when near misses count and when timed
 * targets start.
 */
#include "game/minigames/games/WhackPunch.h"

#include <algorithm>

#include "core/ClassInfo.h"
#include "core/Curves.h"
#include "engine/Engine.h"
#include "engine/text/Label.h"
#include "engine/text/Texts.h"
#include "game/minigames/Minigame.h"

namespace cw {
namespace {

constexpr Vec2 counterPlateAt{24, 22};
/// From the plate's top left corner: right of its glove, halfway down.
constexpr Vec2 counterTextAt{118, 60};
constexpr double counterWidth = 225;

constexpr Vec2 leftPadRest{378.67, 603.82};
constexpr Vec2 rightPadRest{1175.95, 553.46};
constexpr Vec2 leftPuncherRest{282.88, 1101.09};
constexpr Vec2 rightPuncherRest{1307.12, 1101.09};

// The course of a punch, in ms.
constexpr double padMoveMs = 180;
// Counted from the tap, the fist sets off at 200, lands at 320, starts back at 520 and is at rest
// at 1020. The pad's 180 must stay below the landing time, or the fist arrives first.
constexpr double windUpMs = 200;
constexpr double strikeMs = 120;
constexpr double holdMs = 200;
constexpr double returnMs = 500;

constexpr Vec2 messagePosition{125.85, 377.94};
// The order matters: advanceTutorial takes every state from FreePlay up as past the lesson.
enum TutorialStep { Introduction = 1, FirstPunch, FreePlay, Closing = 9 };

}  // namespace

void WhackPunch::describe(ClassInfo<WhackPunch>& info) {
    info.field("shakeTime", &WhackPunch::shakeTime);
    info.field("shake", &WhackPunch::shake);
    info.field("acceptedRadius", &WhackPunch::acceptedRadius);
    info.field("registerRadius", &WhackPunch::registerRadius);
    info.field("punchInterval", &WhackPunch::punchInterval);
    info.field("removeDelay", &WhackPunch::removeDelay);
    info.field("numToDo", &WhackPunch::numToDo);
    info.field("randomize", &WhackPunch::randomize);
    info.field("punches", &WhackPunch::punches);
}

void WhackPunch::onShow() {
    // Later code takes punches.front() and counts modulo punches.size(), and neither works on an
    // empty list.
    require(!punches.empty(), "There is nothing to punch");
    minigame().setBackground("background");
    ambrel = addSprite({}, {size().x / 2, size().y});
    ambrel->clipRect = Rect{-9999, -4, 3 * 9999, 9999};
    ambrel->addSprite(imageOf("whack_ambrel"), {}, anchors::bottom);
    hitPicture = ambrel->addSprite(imageOf("whack_ambrel_hit"), {}, anchors::bottom);
    hitPicture->visible = false;
    // The left side goes in first, because sideIndex gives 0 for the left half and 1 for the
    // right.
    addSide(PadArm::Side::Left, leftPadRest, leftPuncherRest);
    addSide(PadArm::Side::Right, rightPadRest, rightPuncherRest);

    minigame().goal = numToDo;
    // The count stands at the corner of the game, on a plate that keeps it clear of the frame.
    Sprite& plate = addSprite(imageOf("whack_counter_plate"), counterPlateAt);
    plate.name = "counter_plate";
    counter = add<Label>({{"setup", "shadow80"}, {"pivot", "center"}, {"maxWidth", counterWidth}});
    counter->anchor = Anchor{{0, 0.5}, -(counterPlateAt + counterTextAt)};
    updateCounter(false);
    keepInView(plate);
}

void WhackPunch::addSide(PadArm::Side which, Vec2 padRest, Vec2 puncherRest) {
    Sprite& puncher = addSprite(imageOf("whack_arm_" + minigame().skinTone()), puncherRest);
    // On the middle line, a quarter of the picture's width down. As the anchor, this is the point
    // that throwFist brings to the target.
    const Vec2 knuckles{puncher.size().x / 2, puncher.size().x / 4};
    puncher.anchor = Anchor::at(knuckles);
    puncher.flipHorizontal = which == PadArm::Side::Right;
    const Vec2 backSize = minigame().back().size();
    puncher.clipRect = Rect{0, 0, backSize.x, backSize.y - 34};
    sides.push_back({PadArm(*ambrel, which, padRest - ambrel->position), puncher, puncherRest});
}

const Label& WhackPunch::counterLabel() const {
    return *counter;
}

void WhackPunch::updateCounter(bool animated) {
    counter->setText(engine().texts().format("MINIGAME_WHACKPUNCH_COUNTER", {minigame().goal - minigame().score}));
    if (!animated) return;
    counter->animate({{.scale = 1.2, .duration = 50, .ease = Ease::Out},
                      {.scale = 0.9, .duration = 50, .ease = Ease::InOut},
                      {.scale = 1.1, .duration = 50, .ease = Ease::InOut},
                      {.scale = 0.95, .duration = 50, .ease = Ease::InOut},
                      {.scale = 1, .duration = 50, .ease = Ease::In}});
}

void WhackPunch::onStart() {
    if (isTutorialStep(Introduction)) {
        showTarget(punches.front(), true);
        tellAndWait(1, 2, messagePosition);
        // The first target is already up, so the timer goes on with the second. With a single
        // punch, 1 % 1 leads back to it.
        punchIndex = 1 % punches.size();
    } else if (randomize) {
        engine().random.shuffle(punches);
    }
}

void WhackPunch::showTarget(Vec2 at, bool stay) {
    keepInView(circles.show(*this, at, stay ? std::nullopt : std::optional(removeDelay)));
    after(150, [this] { playSample("highlight:sound", {.volume = 0.5}); });
}

void WhackPunch::onTick(double ms) {
    for (Side& side : sides) side.arm.updatePad(ms);
    // nextPunchTimer stands still during the first two tutorial steps, so the only target then is
    // the one that stays.
    if (!minigame().finished() && !isTutorialStep(Introduction) && !isTutorialStep(FirstPunch)) runTargetTimer(ms);
    if (shakeTimer > 0) runShake(ms);
}

void WhackPunch::runTargetTimer(double ms) {
    nextPunchTimer -= ms;
    if (nextPunchTimer > 0) return;
    // Adding the interval keeps the overshoot, so the pace does not drift: with an interval of
    // 1000, a timer at 5 and a tick of 16, it falls to -11 and goes on from 989.
    nextPunchTimer += punchInterval;
    showTarget(punches[punchIndex], false);
    punchIndex = (punchIndex + 1) % punches.size();
}

void WhackPunch::runShake(double ms) {
    shakeTimer -= ms;
    // Each tick starts again from the place the layout gave, so the offsets do not add up and the
    // last tick leaves the game at rest there.
    position = origin;
    if (shakeTimer <= 0) return;
    Random& random = engine().random;
    // The swing fades evenly: with a quarter of shakeTime left, it is a quarter of shake.
    position += Vec2{random(-1, 1), random(-1, 1)} * (shake * shakeTimer / shakeTime);
}

void WhackPunch::onTouchBegin(Vec2 at) {
    GameNode* target = circles.nearest(at, registerRadius);
    if (!target || minigame().finished()) return;
    // With an acceptedRadius of 60 and a registerRadius of 100, a tap 40 away is good, one 80 away
    // loses the target, and one 120 away finds no target at all.
    const bool isGood = math::distance(at, target->position) < acceptedRadius;
    if (!isGood && isTutorialStep(Introduction)) return;

    if (isGood) {
        minigame().incMinigameScore();
        minigame().scoreEffect(target->position);
    }
    // isWon is read after the score has gone up, so the punch that reaches the goal carries that
    // knowledge to endPunch.
    commitPunch({.target = target->position, .tap = at, .isGood = isGood, .reachesGoal = minigame().isWon()});
    circles.dismiss(*target);
}

void WhackPunch::commitPunch(const Punch& punch) {
    Minigame& container = minigame();
    if (container.tutorialActive) {
        container.removeResidentMessage();
        container.setExpression(3);
    }
    if (!punch.isGood) container.doWrongEffect();
    // The half that was tapped picks the pad and the fist, even if the target's centre lies in the
    // other half. throwFist and land choose by the tap too, so they agree.
    sides[sideIndex(punch.tap)].arm.recordPadPos(punch.tap - ambrel->position, padMoveMs);

    ++runningPunches;
    container.allowMinigameEnd = false;
    // The callbacks hold their own copy of the punch, since the one passed in is gone by the time
    // they run.
    after(windUpMs, [this, punch] { throwFist(punch); });
    after(windUpMs + strikeMs, [this, punch] { land(punch); });
    after(windUpMs + strikeMs + holdMs + returnMs, [this, punch] { endPunch(punch); });
}

void WhackPunch::throwFist(const Punch& punch) {
    const Side& side = sides[sideIndex(punch.tap)];
    Sprite& puncher = *side.puncher;
    const double knucklesY = puncher.anchor.offset.y;
    // Lengthens the arm so that its lower end still reaches the bottom of the game. With a height
    // of 1000, a tap at 300, knuckles at 50 and a picture 600 high, it is 750 / 550, about 1.36. A
    // low tap never shrinks the arm below 1.
    const double stretch = std::max(1.0, (size().y - punch.tap.y + knucklesY) / (puncher.size().y - knucklesY));
    // The fist may still be on its way back from an earlier punch.
    puncher.removeAllModifiers();
    puncher.animate(
        {{.position = punch.target, .scaleY = stretch, .duration = strikeMs, .ease = Ease::In},
         {.delay = holdMs, .position = side.puncherRest, .scaleY = 1, .duration = returnMs, .ease = Ease::InOut}});
}

void WhackPunch::land(const Punch& punch) {
    playSample("whackpunch_punch:sound");
    // Once the game is decided, targets that are still open can no longer be tapped, so they go
    // with the blow.
    if (minigame().finished()) {
        for (GameNode* target : targets()) circles.dismiss(*target);
    }
    hitPicture->animate({{.visible = true}, {.delay = 170, .visible = false}});

    const Vec2 padPoint = PadArm::makeValidY(punch.tap - ambrel->position) + ambrel->position;
    if (!punch.isGood) return showMissCross(*this, padPoint);
    // The score rose at the tap, but the count waits for the blow. After quick taps it may already
    // include punches that have yet to land.
    updateCounter(true);
    animate({{.particle = Particle{.emitter = "flashing", .position = padPoint}}});
    shakeTimer = shakeTime;
    sides[sideIndex(punch.tap)].arm.recoil();
}

void WhackPunch::endPunch(const Punch& punch) {
    if (minigame().tutorialActive) advanceTutorial(punch);
    // Only the last overlapping punch to finish lets the minigame end, after any closing message
    // has been set up.
    if (--runningPunches == 0) minigame().allowMinigameEnd = true;
}

void WhackPunch::advanceTutorial(const Punch& punch) {
    Minigame& container = minigame();
    // This comes before the FreePlay test, which would otherwise return before the closing
    // message.
    if (punch.reachesGoal) {
        container.tutorialState = Closing;
        tellAndWait(5, 4, messagePosition);
        container.clickAnywhereToCloseOk = false;
        return;
    }
    if (container.tutorialState >= FreePlay) return;
    if (punch.isGood) {
        container.tutorialState = FreePlay;
        tell(3, 4, messagePosition);
    } else {
        tell(4, 3, messagePosition);
        // The missed target was dismissed, and the timer is still off in this step, so without a
        // new one there would be nothing to tap.
        showTarget(punches.front(), true);
    }
}

void WhackPunch::onResidentClick() {
    if (isTutorialStep(Introduction)) {
        minigame().tutorialState = FirstPunch;
        tell(2, 1, messagePosition);
    } else if (isTutorialStep(Closing)) {
        minigame().onTutorialFinished();
    }
}

}  // namespace cw
