#include "game/minigames/games/AdjustDrip.h"

#include "core/ClassInfo.h"
#include "core/Curves.h"
#include "engine/Engine.h"
#include "engine/nodes/Button.h"
#include "game/characters/rig/Portrait.h"
#include "game/minigames/Bedside.h"
#include "game/minigames/Minigame.h"

namespace cw {
namespace {

constexpr Vec2 bagPosition{706.67, 0};
constexpr Vec2 dialPosition{1306.13, 520.53};
constexpr Vec2 arrowPosition{1418.13, 520};
constexpr Vec2 buttonPosition{1381.53, 911.31};
constexpr double soundIntervalMs = 500;
constexpr double splashFrameMs = 80;
/// A held wheel swells a little, and each step squeezes it the way it rolls, so that it feels taken in hand.
constexpr double heldScale = 1.06;
constexpr double stepSquash = 0.04;
constexpr double gripMs = 80;
/// The ribs on the wheel's face, in the dial's units. They show on its straight middle, and a let-go wheel settles
/// into its notch within about `settleMs`.
constexpr double ribSpacing = 45;
constexpr Rect ribbedFace = Rect::fromEdges(-33, -120, 33, 120);
constexpr double settleMs = 40;
/// While the wheel turns the right way the patient looks hopeful, and worried when it goes the wrong way; a steady
/// drag keeps the look, and a pause gives the face back to the rate. The arrow bobs with a good step and shakes off a
/// bad one.
constexpr const char* nearerFace = "hopeful";
constexpr const char* furtherFace = "worried";
constexpr double stepFaceMs = 450;
constexpr double nudgeScale = 1.3;
constexpr double nudgeMs = 200;
constexpr double shakeAmplitude = 10;
constexpr double shakeMs = 240;
constexpr const char* nudgeName = "stepWay";

constexpr Vec2 messageByDial{992.9, 452.06};
constexpr Vec2 messageByButton{1012.45, 770.7};
/// The lesson begins with the wheel, its arrow and the button in sight and the words of what to do with them, as the
/// other games begin with their first move. Its lines are counted from 2.
enum TutorialStep { Turn = 1, Confirm, Closing };

}  // namespace

void AdjustDrip::describe(ClassInfo<AdjustDrip>& info) {
    info.field("dripDurationChange", &AdjustDrip::dripDurationChange);
    info.field("dripLimits", &AdjustDrip::dripLimits);
    info.field("pxMoveBeforeDragging", &AdjustDrip::pxMoveBeforeDragging);
    info.field("pxPerTick", &AdjustDrip::pxPerTick);
    info.field("fallDuration", &AdjustDrip::fallDuration);
    info.field("dropStartPos", &AdjustDrip::dropStartPos);
    info.field("dropEndY", &AdjustDrip::dropEndY);
    info.field("dripStart", &AdjustDrip::dripStart);
    info.field("dripTarget", &AdjustDrip::dripTarget);
    info.field("allowedDripDurationDeviation", &AdjustDrip::allowedDripDurationDeviation);
}

AdjustDrip::Rate AdjustDrip::rate() const {
    const double error = dripDuration - requiredDripDuration;
    if (std::abs(error) <= allowedDripDurationDeviation) return Rate::Right;
    return error > 0 ? Rate::TooSlow : Rate::TooFast;
}

void AdjustDrip::onShow() {
    face = buildBedside(*this, minigame().patientLook());
    bag = addSprite("drip_bag:minigames", bagPosition);
    addSprite("drip_bag_top:minigames", bagPosition);
    dial = addSprite("drip_dial:minigames", dialPosition, anchors::center);
    ribs = dial->addSprite("drip_dial_ribs:minigames", {}, anchors::top);
    ribs->clipRect = ribbedFace;
    dial->addSprite("drip_dial_shade:minigames", {}, anchors::center);
    showRoll(0);
    arrow = addSprite("drip_arrow:minigames", arrowPosition, anchors::center);
    arrow->animate({{.wave = Wave{.y = arrowPosition.y, .amplitude = 30, .loops = endless}, .duration = 1000}});

    okButton = add<Button>({{"name", "set"},
                            {"setup", "txt_pink_btn"},
                            {"textId", "BUTTON_SET"},
                            {"anchor", "center"},
                            {"mobileFlash", false},
                            {"enabled", false}});
    okButton->position = buttonPosition;
    okButton->handlers.onClick = [this] { confirm(); };

    dripDuration = engine().random(dripStart);
    requiredDripDuration = engine().random(dripTarget);
    showRate();
}

void AdjustDrip::onStart() {
    // In the lesson it takes a rate that is right.
    okButton->enabled = !isTutorialStep(Turn);
    if (isTutorialStep(Turn)) tell(2, -2, messageByDial);
}

void AdjustDrip::onTouchBegin(Vec2 at) {
    if (!dial->bounds().contains(at)) return;
    grip = Grip{.startY = at.y, .prevY = at.y, .handY = at.y, .clickedTop = at.y < dial->position.y};
    showGrip(true);
}

void AdjustDrip::onTouchMove(Vec2 at) {
    if (!grip) return;
    grip->handY = at.y;
    grip->isDragging |= std::abs(at.y - grip->startY) >= pxMoveBeforeDragging;
    while (grip->isDragging && std::abs(at.y - grip->prevY) > pxPerTick) {
        const double direction = math::sign(at.y - grip->prevY);
        grip->prevY += direction * pxPerTick;
        changeDrip(direction * dripDurationChange);
    }
    showRoll(0);
}

void AdjustDrip::onTouchEnd(Vec2 at) {
    if (!grip) return;
    // A quick flick may end further on than its last move.
    onTouchMove(at);
    // A drag that stops short of a step leaves the rate as it was; its ribs settle back.
    if (!grip->isDragging) changeDrip(grip->clickedTop ? -dripDurationChange : dripDurationChange);
    showGrip(false);
    grip.reset();
}

double AdjustDrip::rollTarget() const {
    if (!grip) return rolled;
    const double sinceStep = grip->handY - grip->prevY;
    // At the end of its travel the wheel does not give.
    const bool isStopped =
        (sinceStep < 0 && dripDuration <= dripLimits.min) || (sinceStep > 0 && dripDuration >= dripLimits.max);
    return isStopped ? rolled : rolled + sinceStep;
}

void AdjustDrip::showRoll(double ms) {
    const double target = rollTarget();
    const bool followsHand = grip && grip->isDragging;
    shownRoll = followsHand || ms <= 0 ? target : math::lerp(std::min(1.0, ms / settleMs), shownRoll, target);
    if (std::abs(target - shownRoll) < 0.5) shownRoll = target;
    ribs->position.y = (ribs->size().y + ribSpacing) / -2 + math::mod(shownRoll, ribSpacing);
}

void AdjustDrip::showGrip(bool isHeld) {
    dial->removeAllModifiers();
    dial->animate({{.scale = isHeld ? heldScale : 1, .duration = gripMs, .ease = Ease::Out}});
}

void AdjustDrip::changeDrip(double amount) {
    const double changed = math::clamp(dripDuration + amount, dripLimits.min, dripLimits.max);
    if (changed == dripDuration) return;
    const double errorBefore = dripDuration - requiredDripDuration;
    dripDuration = changed;
    showRate();
    showStepWay(errorBefore);
    followRateInTutorial();

    dial->frame = static_cast<int>(math::mod(dial->frame - math::sign(amount), dial->frameCount()));
    rolled += math::sign(amount) * pxPerTick;
    const double rest = grip ? heldScale : 1;
    dial->removeAllModifiers();
    dial->animate({{.scaleX = rest * (1 + stepSquash), .scaleY = rest * (1 - stepSquash), .duration = gripMs / 2},
                   {.scale = rest, .duration = gripMs, .ease = Ease::Out}});
    if (soundTimer > 0) return;
    playSample(amount < 0 ? "adjusting_wheel_upward:sound" : "adjusting_wheel_downward:sound");
    soundTimer = soundIntervalMs;
}

void AdjustDrip::showRate() {
    const Rate now = rate();
    face->setFace(now == Rate::Right ? "delighted" : now == Rate::TooFast ? "pain" : "sick");
    arrow->visible = now != Rate::Right;
    arrow->rotation = now == Rate::TooSlow ? pi : 0;
}

void AdjustDrip::showStepWay(double errorBefore) {
    stepFaceTimer = 0;
    if (rate() == Rate::Right) return;
    const bool isNearer = std::abs(dripDuration - requiredDripDuration) < std::abs(errorBefore);
    face->setFace(isNearer ? nearerFace : furtherFace);
    stepFaceTimer = stepFaceMs;

    arrow->cancelAnimation(nudgeName);
    arrow->scale = {1, 1};
    arrow->position.x = arrowPosition.x;
    if (isNearer) {
        arrow->animate(nudgeName, {{.scale = nudgeScale, .duration = nudgeMs / 3, .ease = Ease::Out},
                                   {.scale = 1, .duration = nudgeMs * 2 / 3, .ease = Ease::In}});
    } else {
        arrow->animate(nudgeName, {{.wave = Wave{.x = arrowPosition.x, .amplitude = shakeAmplitude, .loops = 2},
                                    .duration = shakeMs}});
    }
}

void AdjustDrip::followRateInTutorial() {
    const bool isRight = rate() == Rate::Right;
    if (!isTutorialStep(isRight ? Turn : Confirm)) return;
    okButton->enabled = isRight;
    minigame().tutorialState = isRight ? Confirm : Turn;
    if (isRight) {
        tell(3, 4, messageByButton);
        placeArrow(3, *okButton, {0, 50});
    } else {
        removeArrow(3);
        tell(2, -2, messageByDial);
    }
}

void AdjustDrip::onTick(double ms) {
    if (soundTimer > 0) soundTimer -= ms;
    showRoll(ms);
    if (stepFaceTimer > 0 && (stepFaceTimer -= ms) <= 0) showRate();
    dripTimer += ms;
    if (dripTimer < dripDuration) return;
    dripTimer -= dripDuration;
    addDrop();
}

void AdjustDrip::addDrop() {
    Sprite& drop = addSprite("drip_drop:minigames", dropStartPos, anchors::bottom);
    drop.moveInFrontOf(*bag);
    drop.animate({{.y = dropEndY, .duration = fallDuration, .ease = Ease::In}});
    drop.animate({{.delay = fallDuration / 2, .frame = 1},
                  {.delay = fallDuration / 2, .frame = 2},
                  {.delay = splashFrameMs, .frame = 3},
                  {.delay = splashFrameMs, .frame = 4},
                  {.delay = splashFrameMs, .frame = 5},
                  {.delay = splashFrameMs, .remove = true}});
}

void AdjustDrip::confirm() {
    if (isTutorialStep(Confirm)) {
        removeArrow(3);
        tellAndWait(4, 1, messageByButton);
        minigame().tutorialState = Closing;
    }
    if (rate() != Rate::Right) return minigame().gameOver();
    minigame().scoreEffect(*okButton, 3);
    minigame().gameWon();
}

void AdjustDrip::onResidentClick() {
    if (isTutorialStep(Closing)) minigame().onTutorialFinished();
}

void AdjustDrip::onFinish() {
    stepFaceTimer = 0;
    arrow->visible = false;
    okButton->enabled = false;
    if (grip) showGrip(false);
    grip.reset();
}

}  // namespace cw
