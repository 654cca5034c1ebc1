/*
 * Lets the player fill the holes of a mould by touch and then press them all with a button. The
 * button is enabled once no hole is empty, and its click starts a chain of animation steps on the
 * plate, which shakes the node, runs the steam, releases a pill from each hole and lifts the plate
 * again. The goal is one more than the number of holes, so the press brings the last point, while
 * allowMinigameEnd holds back the end until the chain is through. A pill first follows its own
 * animation and is then moved by onTick.
 */
#include "game/minigames/games/MakePills.h"

#include <algorithm>

#include "core/ClassInfo.h"
#include "core/Curves.h"
#include "engine/Engine.h"
#include "engine/nodes/Button.h"
#include "engine/nodes/ParticleEffect.h"
#include "game/minigames/Minigame.h"

namespace cw {
namespace {

constexpr Vec2 mouldPosition{103.61, 389.02};
constexpr Vec2 buttonPosition{1131.87, 627.51};
constexpr double plateRaisedY = -588;
constexpr double plateLoweredY = -5;
// These are frame numbers of the hole's sprite. The frame is also the hole's only state, so the
// order here has to match the image.
enum HoleFrame { Empty, Filled, PressedOut };

struct Vent {
    Vec2 position;
    double rotation;
};
constexpr Vent vents[] = {
    {{910.89, 546.62}, pi / 2}, {{910.89, 681.01}, pi / 2}, {{190.04, 546.62}, -pi / 2}, {{190.89, 681.01}, -pi / 2}};
/// Large enough to reach out from under the plate.
constexpr double steamScale = 2;

constexpr double gravity = 98;
constexpr double bounceDamping = 7;
constexpr double driftUnitsPerSecond = 100;
constexpr Vec2 shadowOffset{0, 30};
constexpr double uprightShadowWidth = 0.4;

constexpr Vec2 messageByMould{661.35, 432.63};
constexpr Vec2 messageBesideMould{1124.65, 342.71};
constexpr Vec2 messageByButton{1284.94, 319.25};
enum TutorialStep { FirstHole = 1, OtherHoles, Press };

}  // namespace

MakePills::Hole MakePills::Hole::fromTable(const Table& table) {
    return {.centre = makePoint(table), .radius = fieldOf<std::optional<double>>(table, "radius")};
}

bool MakePills::Hole::isEmpty() const {
    return sprite->frame == Empty;
}

void MakePills::describe(ClassInfo<MakePills>& info) {
    info.field("box", &MakePills::boxName);
    info.field("pill", &MakePills::pillName);
    info.field("hole", &MakePills::holeName);
    info.field("holeRadius", &MakePills::holeRadius);
    info.field("jumpHeight", &MakePills::jumpHeight);
    info.field("holes", &MakePills::mouldHoles);
}

void MakePills::onShow() {
    minigame().setBackground("pills_background");
    addSprite(imageOf("pills_" + boxName), mouldPosition);
    button = add<Button>({{"image", "pills_button:minigames"}, {"mobileFlash", false}, {"enabled", false}});
    button->position = buttonPosition;
    button->handlers.onClick = [this] { press(); };
    for (Hole& hole : mouldHoles) hole.sprite = addSprite(imageOf("pills_" + holeName), hole.centre, anchors::center);
    top = addSprite("pills_top:minigames", {mouldPosition.x, plateRaisedY});
    top->clipRect = Rect{-999, plateLoweredY, 9999, 9999};
    minigame().goal = mouldHoles.size() + 1;
}

void MakePills::onStart() {
    if (!isTutorialStep(FirstHole)) return;
    tell(1, -1, messageByMould);
    placeArrow(1, *mouldHoles.front().sprite, {0, 20});
}

// The loop goes on after a hit, so a touch within reach of two empty holes fills both. Once all
// are filled, the early return keeps the tutorial's third message from coming again.
void MakePills::onTouchBegin(Vec2 at) {
    if (allHolesFilled) return;
    for (Hole& hole : mouldHoles) {
        if (hole.isEmpty() && math::distance(at, hole.centre) <= hole.radius.value_or(holeRadius)) fill(hole);
    }
    allHolesFilled = std::ranges::none_of(mouldHoles, &Hole::isEmpty);
    button->enabled = allHolesFilled;
    if (!allHolesFilled || !minigame().tutorialActive) return;
    tell(3, -4, messageByButton);
    placeArrow(3, *button, {0, 50});
    minigame().tutorialState = Press;
}

void MakePills::fill(Hole& hole) {
    if (isTutorialStep(FirstHole)) {
        removeArrow(1);
        tell(2, -2, messageBesideMould);
        minigame().tutorialState = OtherHoles;
    }
    minigame().scoreEffect(*hole.sprite);
    minigame().incMinigameScore();
    playSample("make_pill_fill_up:sound");
    hole.sprite->frame = Filled;
}

void MakePills::press() {
    button->enabled = false;
    if (minigame().finished()) return;
    playSample("make_pill_press:sound");
    if (minigame().tutorialActive) {
        removeArrow(3);
        minigame().hideResidentDialog();
    }
    // This has to come before the score, since the point below reaches the goal while the plate
    // has yet to move.
    minigame().allowMinigameEnd = false;
    minigame().incMinigameScore();

    // Each jolt is counted from the position held when the press began, so the jolts don't add up,
    // and fraction 1 puts the node back exactly.
    const auto shake = [this, origin = position](double fraction) {
        Random& random = engine().decorationRandom;
        position = fraction < 1 ? origin + Vec2{random(-4, 4), random(-8, 8)} : origin;
    };
    const auto release = [this] {
        for (Hole& hole : mouldHoles) releasePill(hole);
    };
    // The steps run one after another, each making its call at its end. The plate is down at 500
    // ms, the shaking stops at 800, the pills come out at 1200, the plate is up at 1700 and the
    // game may end at 2100.
    top->animate({{.y = plateLoweredY, .duration = 500, .ease = Ease::In, .call = [this] { startSteam(); }},
                  {.tween = shake, .duration = 300, .call = [this] { stopSteam(); }},
                  {.delay = 400, .call = release},
                  {.y = plateRaisedY, .duration = 500, .ease = Ease::InOut, .call = [this] { onPlateRaised(); }},
                  {.delay = 400, .call = [this] { minigame().allowMinigameEnd = true; }}});
}

void MakePills::startSteam() {
    for (const Vent& vent : vents) {
        auto& steam = add<ParticleEffect>({{"emitter", "shower_steam"}, {"speedMultiplier", 20}});
        steam.position = vent.position;
        steam.rotation = vent.rotation;
        steam.setScale(steamScale);
        steam.moveBehind(*top);
        steams.emplace_back(steam);
    }
}

void MakePills::stopSteam() {
    for (const Handle<ParticleEffect>& steam : steams) {
        if (steam) steam->emitterEnabled = false;
    }
}

void MakePills::releasePill(Hole& hole) {
    Random& random = engine().decorationRandom;
    hole.sprite->frame = PressedOut;
    Sprite& shadow = addSprite(imageOf("pills_" + pillName + "_shadow"), hole.centre + shadowOffset, anchors::center);
    shadow.scale.x = uprightShadowWidth;
    // Behind the first hole's sprite, the shadow lies beneath the holes, which were added in
    // order.
    shadow.moveBehind(*mouldHoles.front().sprite);

    Sprite& sprite = addSprite(imageOf("pills_" + pillName), hole.centre, anchors::center);
    sprite.flipHorizontal = random() < 0.5;
    sprite.clipRect = Rect::fromEdges(-999, -9999, 9000, hole.centre.y + 20);
    sprite.moveBehind(*top);

    const double delay = random(1, 100);
    const double jumpMs = random(200, 300);
    // Up is negative z, so a jumpHeight of 100 gives a z between -100 and -140. The call keeps an
    // index, taken before the push_back below, because a reference into pills could dangle once
    // the vector grows.
    sprite.animate({{.delay = delay,
                     .z = -random(jumpHeight, 1.4 * jumpHeight),
                     .duration = jumpMs,
                     .ease = Ease::InOut,
                     .call = [this, index = pills.size()] { startBounce(pills[index]); }}});
    // This runs beside the jump and starts halfway through it. It takes at least as long as the
    // longest jump, so the pill is still turning when the bounce begins.
    sprite.animate({{.delay = delay + jumpMs / 2,
                     .rotation = sprite.flipHorizontal ? pi / 2 : -pi / 2,
                     .duration = random(300, 500),
                     .ease = Ease::In}});
    pills.push_back({sprite, shadow});
}

void MakePills::startBounce(Pill& pill) {
    const double direction = engine().decorationRandom(1, 2 * pi);
    pill.sprite->clipRect.reset();
    // A speed of 0 is still a present value, and onTick tests only for presence, so this sets the
    // pill moving.
    pill.speedZ = 0;
    pill.drift = Vec2{std::sin(direction), std::cos(direction)} * driftUnitsPerSecond;
}

void MakePills::onTick(double ms) {
    for (Pill& pill : pills) {
        if (pill.speedZ) bounce(pill, ms / 1000);
        pill.shadow->position = pill.sprite->position + shadowOffset;
        // The shadow widens as the pill tips over: upright it has 0.4 of its width, at an eighth
        // of a turn 0.7 and lying flat all of it.
        pill.shadow->scale.x = math::lerp(std::abs(pill.sprite->rotation) / (pi / 2), uprightShadowWidth, 1);
    }
}

// A z above 0 is below the ground, so it is mirrored and the speed turned round with a loss of 7.
// Landing at 20 gives -13, which is upwards again. Landing at 5 gives 2, still downwards, so the
// pill comes to rest, and the return leaves z and position as the last tick set them.
void MakePills::bounce(Pill& pill, double seconds) {
    double speed = *pill.speedZ + gravity * seconds;
    double z = pill.sprite->z + speed;
    if (z > 0) {
        z = -z;
        speed = bounceDamping - speed;
        if (speed > 0) return pill.speedZ.reset();
    }
    pill.speedZ = speed;
    pill.sprite->z = z;
    pill.sprite->position += pill.drift * seconds;
}

void MakePills::onPlateRaised() {
    if (!minigame().tutorialActive) return;
    tellAndWait(4, 2, messageByMould);
}

}  // namespace cw
