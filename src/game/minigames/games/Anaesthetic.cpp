/*
 * Pulls a ball down a tube, lifts it when the button is pumped, and counts how long it is held
 * near the middle of a zone. A pump changes `speed` at once and starts a puff that goes on
 * pushing; each tick then applies the puff, moves the ball and judges the hold, in that order. Y
 * grows downwards, so `ballMinY` is the bottom of the tube and a negative speed is a rise. The
 * lesson's steps follow the ball up, into the zone and back to the bottom.
 */
#include "game/minigames/games/Anaesthetic.h"

#include <algorithm>

#include "core/ClassInfo.h"
#include "core/Curves.h"
#include "engine/nodes/Button.h"
#include "game/Game.h"
#include "game/characters/rig/Portrait.h"
#include "game/level/BaseLevel.h"
#include "game/minigames/Bedside.h"
#include "game/minigames/Minigame.h"

namespace cw {
namespace {

constexpr Vec2 machinePosition{-19, -5};
constexpr Vec2 pumpPosition{1430.03, 893.12};
constexpr double tubeX = 1207.61;
constexpr Vec2 greenLampPosition{1258.52, 59.54};
constexpr Vec2 redLampPosition{1151.83, 60.98};
constexpr double fullSpinPerMs = 0.013;
constexpr double restingSpin = 0.2;
/// Up to this share of `acceptedSpeed` costs nothing.
constexpr double freeSpeedShare = 0.1;
constexpr double redOnMs = 80;
constexpr double redOffMs = 30;

constexpr double tutorialZoneDrop = 100;
constexpr Vec2 firstMessagePosition{904.53, 407.09};
constexpr Vec2 messagePosition{1645.75, 709.67};
// These values go into `tutorialState` and are not the numbers of the texts: `Holding` shows text
// 3 and `Closing` text 6.
enum TutorialStep { FirstPump = 1, Rising, Holding, Dropped, Closing = 7 };

}  // namespace

void Anaesthetic::describe(ClassInfo<Anaesthetic>& info) {
    info.field("ballMinY", &Anaesthetic::ballMinY);
    info.field("ballMaxY", &Anaesthetic::ballMaxY);
    info.field("zoneMaxY", &Anaesthetic::zoneMaxY);
    info.field("zoneMinY", &Anaesthetic::zoneMinY);
    info.field("jolt", &Anaesthetic::jolt);
    info.field("maxSpeed", &Anaesthetic::maxSpeed);
    info.field("windDuration", &Anaesthetic::windDuration);
    info.field("windSpeed", &Anaesthetic::windSpeed);
    info.field("dec", &Anaesthetic::dec);
    info.field("acceptedZone", &Anaesthetic::acceptedZone);
    info.field("acceptedSpeed", &Anaesthetic::acceptedSpeed);
    info.field("zoneScaleY", &Anaesthetic::zoneScaleY);
    info.field("requiredTime", &Anaesthetic::requiredTime);
    info.field("traits", &Anaesthetic::traits);
}

// The level's field comes first, then `traits`, then the minigame's look. A field that is not a
// string counts as not set.
std::string Anaesthetic::patientLook() const {
    const BaseLevel* level = Game::of(*this).level();
    const Value ofLevel = level ? level->getField("minigamePatientTraits") : Value();
    if (ofLevel.isString()) return ofLevel.string();
    return traits.empty() ? minigame().patientLook() : traits;
}

void Anaesthetic::onShow() {
    face = buildBedside(*this, patientLook());
    face->setFace("worried");
    addSprite("anaesthetic_machine:minigames", machinePosition);
    addSprite("anaesthetic_mask:minigames", face->position, anchors::bottom);

    button = add<Button>({{"setup", "btn"},
                          {"image", "anaesthetic_button:minigames"},
                          {"anchor", "center"},
                          {"downScale", 1},
                          {"mobileFlash", false},
                          {"clickSound", "mouth_pump:sound"},
                          {"enabled", !minigame().tutorialActive}});
    button->position = pumpPosition;
    keepInView(*button);
    button->handlers.onClick = [this] { pump(); };

    buildTube();
    green = addLamp(greenLampPosition, Color::hex(0x6ff05a));
    red = addLamp(redLampPosition, Color::hex(0xff4d5e));
}

void Anaesthetic::buildTube() {
    ball = addSprite("anaesthetic_ball:minigames", {tubeX, ballMinY}, anchors::center);
    // `onTick` turns this copy and not the ball itself, so the shine, a child of the ball, stays
    // still.
    ballLayer = ball->addSprite(ball->imageId(), {}, anchors::center);
    ball->addSprite("anaesthetic_ball_shine:minigames", {}, anchors::center);

    const double y = minigame().tutorialActive ? zoneMaxY + tutorialZoneDrop : engine().random(zoneMaxY, zoneMinY);
    zone = addSprite("anaesthetic_zone:minigames", {tubeX, y}, anchors::center);
    zone->scale.y = zoneScaleY;
    // Has no picture: it spans the ball's whole travel, so that `keepInView` gets more than the
    // place where the ball starts.
    Sprite& ballsWay = addSprite({}, {tubeX, ballMaxY}, anchors::top);
    ballsWay.setSize({zone->size().x, ballMinY - ballMaxY});
    keepInView(ballsWay);
    addSprite("anaesthetic_machine_overlay1:minigames", machinePosition);
    addSprite("anaesthetic_machine_overlay2:minigames", machinePosition);
}

// Both lamps share one picture and differ in `light`; the glow is a larger copy that takes its
// tint from the lamp.
Sprite& Anaesthetic::addLamp(Vec2 at, Color light) {
    Sprite& lamp = addSprite("anaesthetic_green-light:minigames", at, anchors::center);
    lamp.alpha = 0;
    lamp.color = light;
    lamp.tintsChildren = true;
    Sprite& glow = lamp.addSprite(lamp.imageId(), {}, anchors::center);
    glow.blend = Blend::Additive;
    glow.setScale(1.8);
    glow.alpha = 0.7;
    return lamp;
}

void Anaesthetic::onStart() {
    if (!isTutorialStep(FirstPump)) return;
    tellAndWait(1, 1, firstMessagePosition);
}

void Anaesthetic::pump() {
    if (!hasStarted() || minigame().finished()) return;
    // `min` limits how fast the ball may still fall after a pump, not how fast it rises. If
    // `maxSpeed` were -50 and `jolt` 100, a speed of 200 would become -50 and a speed of 0 would
    // become -100.
    speed = std::min(speed - jolt, maxSpeed);
    // A pump during a puff restarts it; puffs do not add up.
    windTime = windDuration;
    button->removeAllModifiers();
    button->animate({{.frame = 1}, {.delay = 110, .frame = 0}});
    if (isTutorialStep(FirstPump) || isTutorialStep(Dropped)) enterTutorialStep(Rising, tutorialId(2) + "a");
}

void Anaesthetic::onTick(double ms) {
    // `blow` also changes `speed`, so it must run just once a tick, before `moveBall`.
    ballLayer->rotation += fullSpinPerMs * ms * math::lerp(blow(ms), restingSpin, 1);
    moveBall(ms);
    if (hasStarted() && !minigame().finished()) judgeHold(ms);
}

// The strength falls to 0 as `windTime` runs out. `windDuration` must not be 0.
double Anaesthetic::blow(double ms) {
    windTime = std::max(0.0, windTime - ms);
    const double strength = math::scurve(windTime / windDuration);
    speed -= windSpeed * strength * ms / 1000;
    return strength;
}

void Anaesthetic::moveBall(double ms) {
    speed += dec * ms / 1000;
    const double y = ballY() + speed * ms / 1000;
    ball->position.y = math::clamp(y, ballMaxY, ballMinY);
    // A difference means that the ball hit an end of the tube. Without the reset, a ball lying at
    // the bottom would gather speed that the next pump had to overcome.
    if (ballY() != y) speed = 0;
    // Only reaching the bottom sets the lesson back; slipping out of the zone does not.
    if (y <= ballMinY) return;
    if (isTutorialStep(Rising)) enterTutorialStep(FirstPump, tutorialId(2));
    if (isTutorialStep(Holding)) enterTutorialStep(Dropped, tutorialId(4));
}

void Anaesthetic::judgeHold(double ms) {
    // `acceptedZone` is a full height, hence the doubling: if it were 100, a ball 25 off the
    // middle would get 0.5 and one 50 off would get 0.
    const double nearness = 1 - std::abs(ballY() - zoneY()) * 2 / acceptedZone;
    // Gives 1.1 at rest, 1 at a tenth of `acceptedSpeed` and 0 at 1.1 times it.
    const double calmness = 1 + freeSpeedShare - std::abs(speed) / acceptedSpeed;
    if (isTutorialStep(Rising) && nearness > 0) enterTutorialStep(Holding, tutorialId(3));

    const bool isGood = nearness > 0 && calmness > 0;
    face->setFace(isGood ? "content" : "worried");
    if (!isGood) return;
    // A bad moment adds nothing but takes nothing away. A tick of 20 ms at nearness 0.5 and
    // calmness 1 adds 10.
    goodTime += ms * nearness * calmness;
    goodTime >= requiredTime ? win() : driveLamps(nearness * calmness, ms);
}

void Anaesthetic::driveLamps(double quality, double ms) {
    red->alpha = std::min(1.0, quality);
    green->alpha = goodTime / requiredTime;
    // A better hold blinks faster: at quality 0.5 the 80 ms of light last 160 ms.
    redBlinkTimer -= ms * quality;
    if (redBlinkTimer > 0) return;
    red->visible = !red->visible;
    redBlinkTimer = red->visible ? redOnMs : redOffMs;
}

void Anaesthetic::win() {
    minigame().scoreEffect(*zone);
    minigame().incMinigameScore();
    playSample("pressure_release:sound");
    face->setFace("asleep");
    // The winning tick skips `driveLamps`, so the lamps get their final state here.
    red->alpha = 0;
    green->alpha = 1;
    if (minigame().tutorialActive) enterTutorialStep(Closing, tutorialId(6));
}

void Anaesthetic::onFinish() {
    button->enabled = false;
    // A puff left running would go on lifting the ball in later ticks.
    windTime = 0;
}

void Anaesthetic::enterTutorialStep(int step, const std::string& textId) {
    minigame().tutorialState = step;
    const auto answer = step == Closing ? Minigame::Answer::Ok : Minigame::Answer::None;
    minigame().showResidentMessage(textId, 1, answer, messagePosition);
}

void Anaesthetic::onResidentClick() {
    // The first click swaps the opening message for the one on pumping and enables the button,
    // which the lesson had kept off.
    if (!isTutorialStep(FirstPump)) return minigame().onTutorialFinished();
    enterTutorialStep(FirstPump, tutorialId(2));
    placeArrow(1, *button, {0, 20});
    button->enabled = true;
}

}  // namespace cw
