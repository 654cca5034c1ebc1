/*
 * Turns a stance in three dimensions into flat positions for one direction. The constructor picks
 * a view and its camera, places the hips, and raises a spine from them that carries torso, head
 * and arms; the legs start at the hips but do not follow the spine. All this is worked out
 * unmirrored, with y growing downwards and the floor at 0. The root transform then adds mirroring
 * and rolling, and the query methods apply it to answer in the figure's space.
 */
#include "game/characters/rig/Skeleton.h"

#include <algorithm>

#include "core/Curves.h"
#include "game/characters/rig/Look.h"
#include "game/characters/rig/Stance.h"

namespace cw {

namespace {

constexpr double degrees = pi / 180;
constexpr double sideYaw = 54 * degrees;

// The normal build, in units.
constexpr double hipHeight = 100;
constexpr double hipSpread = 17;
constexpr double ankleHeight = 15;
constexpr double neckHeight = 94;
constexpr double shoulderHeight = 71.5;
constexpr double shoulderSpread = 33.5;
constexpr double armBone = 35;
constexpr double neckToHead = 52;
// Measured from the middle of the head, for a build whose head factor is 1.
constexpr Rect headBox{-64, -74, 128, 128};

/// The room is seen from above, so what is nearer lies lower by this share.
constexpr double floorSlope = 0.32;
constexpr double sideNarrowing = 0.88;
constexpr double sideWidening = 1.3;
constexpr double sideHeadTurn = 0.8;

/// Flattens body points for one view. `out` counts towards the person's left here.
struct Camera {
    // Grows towards the viewer. At yaw 0 it is just `forward`, from behind it is the reverse, and
    // from the side the person's left is the far side.
    double depth(BodyPoint p) const { return p.forward * std::cos(yaw) - p.out * std::sin(yaw); }
    // From the side, a point 10 forward lands about 8.1 to the right. A slope is passed for knees
    // and feet only, which are seen standing on the floor; it moves nearer points down.
    Vec2 project(BodyPoint p, double slope = 0) const {
        return {p.out * std::cos(yaw) + p.forward * std::sin(yaw), p.down + depth(p) * slope};
    }

    double yaw;
};

double dot(BodyPoint a, BodyPoint b) {
    return a.out * b.out + a.down * b.down + a.forward * b.forward;
}

BodyPoint normalized(BodyPoint p) {
    // The lower limit turns a vector of no length into zero instead of dividing by zero.
    return p * (1 / std::max(std::sqrt(dot(p, p)), 0.001));
}

/// The joint between two bones of one length, bent towards `hint`. A limb that is too short stretches.
BodyPoint bend(BodyPoint root, BodyPoint end, double bone, BodyPoint hint) {
    const BodyPoint span = end - root, along = normalized(span);
    // Half the span and one bone are two sides of a right-angled triangle: bones of 35 over a span
    // of 42 give a height of 28. From a span of 70 on, the height is 0 and the joint lies in the
    // middle of the stretched limb.
    const double height = std::sqrt(std::max(bone * bone - dot(span, span) / 4, 0.0));
    // Taking out the part of the hint that runs along the span makes the joint move off at a right
    // angle, which keeps both bones equal. A hint exactly along the span leaves the limb straight.
    return root + span * 0.5 + normalized(hint - along * dot(hint, along)) * height;
}

BodyPoint onSide(BodyPoint p, std::size_t side) {
    // Stances give `out` as away from the body on either side, so only here does the right side
    // become negative.
    return {side == Stance::left ? p.out : -p.out, p.down, p.forward};
}

/// A hand by the hips clears a wide body, while one by the face keeps its place on the head.
BodyPoint fitHand(BodyPoint hand, const Build& build) {
    const double low = math::clamp(math::inv_lerp(hand.down, -10, 30), 0, 1);
    const double wide = math::clamp(math::inv_lerp(hand.out, 15, 40), 0, 1);
    const double outstretched = math::clamp(math::inv_lerp(hand.out, 62, 76), 0, 1);
    // The weight runs from the head's factor at 0 to the body's width at 1. A hand at 40 out and
    // 10 down has weight 0.5; with head 1 and width 1.4 it is scaled by 1.2, to 48. The limit of
    // 0.9 keeps thin bodies from drawing the hands in further.
    return {hand.out * math::lerp(std::max(low * wide, outstretched), build.head, std::max(build.width, 0.9)),
            hand.down * build.torso, hand.forward * build.torso};
}

/// From the side, a hand held out by the near arm would point at the viewer and be lost against the chest.
BodyPoint swungForwards(BodyPoint hand) {
    constexpr double reachingOut = 24;
    const double offered = math::clamp(math::inv_lerp(hand.forward, 24, 34), 0, 1);
    const double belowFace = math::clamp(math::inv_lerp(hand.down, -10, 4), 0, 1);
    const double wide = math::clamp(math::inv_lerp(hand.out, 44, 60), 0, 1);
    // The three ramps fade the swing in, so a moving hand does not jump. Where all are 1, the hand
    // ends up 24 out: one at 60 out and 34 forward swings by 36, to 61 forward.
    const double swing = (hand.out - reachingOut) * offered * belowFace * wide;
    return {hand.out - swing, hand.down, hand.forward + swing * 0.75};
}

// Works with `out` positive for both arms and picks the side only when projecting. The points come
// back relative to the middle of the shoulders, and the constructor carries them along the spine.
Skeleton::Limb placeArm(const Stance& stance, std::size_t side, const Build& build, Camera camera,
                        Skeleton::View view) {
    constexpr double shoulderFollow = 0.14;
    constexpr double hiddenDepth = 36;
    constexpr double narrowGesture = 54;
    const Stance::Arm& held = stance.arms[side];
    const bool isNearArm = view == Skeleton::View::Side && side == Stance::right;
    BodyPoint hand = fitHand(isNearArm ? swungForwards(held.hand) : held.hand, build);
    // The shoulder goes 14 percent of the way forward or back with the hand.
    const BodyPoint shoulder{shoulderSpread * build.width, -stance.shrug, hand.forward * shoulderFollow};
    // The hint sends the elbow outwards, down and back.
    BodyPoint elbow = bend(shoulder, hand, armBone * build.torso, {0.55, 0.7, -0.6});
    const BodyPoint placedElbow{held.elbow.out * build.width, held.elbow.down * build.torso, held.elbow.forward};
    // Weight 0 keeps the bent elbow and 1 puts it on the point from the stance, where the bones
    // may differ in length.
    elbow = elbow + (placedElbow - elbow) * held.elbowWeight;
    if (view == Skeleton::View::Side) {
        // A wide gesture stays wide from the side, where it would otherwise cover the face.
        const double widening = std::max(hand.out - narrowGesture * build.width, 0.0) * sideWidening;
        // At normal width, a hand 64 out is moved by 13, to 77, and the elbow by half of that.
        // This comes after the bending, so the arm grows longer instead of straightening.
        hand.out += widening;
        elbow.out += widening / 2;
    }

    Skeleton::Limb arm{camera.project(onSide(shoulder, side)), camera.project(onSide(elbow, side)),
                       camera.project(onSide(hand, side))};
    const double depth = camera.depth(onSide(hand, side));
    if (view == Skeleton::View::Side) {
        arm.rootInFront = side == Stance::right;
        // The far hand shows before the body only if it reaches across: at 20 out it must be more
        // than about 27.5 forward.
        arm.endInFront = arm.rootInFront || (depth > 0 && hand.forward > 0);
    } else if (view == Skeleton::View::Front) {
        // From the front, an arm goes behind the body only when its hand is at least 36 behind it.
        arm.rootInFront = arm.endInFront = depth > -hiddenDepth;
    } else {
        // From the rear, the body hides the arm unless the hand is more than 36 behind the back or
        // sticks out over 8 past the shoulder.
        arm.rootInFront = arm.endInFront = depth > hiddenDepth || hand.out > shoulder.out + 8;
    }
    return arm;
}

Skeleton::Limb placeStandingLeg(const Stance& stance, std::size_t side, const Build& build, Camera camera,
                                double hipY) {
    const BodyPoint foot = stance.feet[side];
    // The sway is added after the side is chosen, so both hips shift the same way while the feet
    // stay where they are.
    const BodyPoint hip = onSide({hipSpread * build.width, hipY, 0}, side) + BodyPoint{stance.sway};
    const BodyPoint ankle =
        onSide({foot.out * build.width, foot.down * build.legs - ankleHeight, foot.forward * build.legs}, side);
    // Each bone is 42.5 in the normal build, so a leg with its foot straight below the hip is just
    // straight at rest. Hips lowered by 20 leave a span of 65 and push the knee out by about 27,
    // mostly forwards.
    const BodyPoint knee = bend(hip, ankle, (hipHeight * build.legs - ankleHeight) / 2, onSide({0.2, 0, 1}, side));
    // The slope grows from none at the hip to full at the ankle: seen from the front, a foot 25
    // forward is drawn 8 lower. Lifting a foot by 20 points it down by 22 degrees, and the limits
    // stop it at -22 and 60.
    return {.root = camera.project(hip),
            .joint = camera.project(knee, floorSlope / 2),
            .end = camera.project(ankle, floorSlope),
            .endInFront = camera.depth(ankle) > 0,
            .pitch = math::clamp(-foot.down * 1.1 - foot.forward * 0.55, -22, 60) * degrees};
}

/// Short legs dangle.
Skeleton::Limb placeSeatedLeg(const Stance& stance, std::size_t side, const Build& build, Camera camera, double hipY) {
    const BodyPoint foot = stance.feet[side];
    const BodyPoint hip{hipSpread * build.width, hipY, 0};
    // Each joint is measured from the one before and does not reach for the floor, so the shin
    // keeps its length on any seat. A foot 24 out hangs straight below the knee.
    const BodyPoint knee = hip + BodyPoint{10, 6, 46 * build.legs};
    const BodyPoint ankle = knee + BodyPoint{foot.out - 24, 45 * build.legs + foot.down, foot.forward};
    return {.root = camera.project(onSide(hip, side)),
            .joint = camera.project(onSide(knee, side), floorSlope),
            .end = camera.project(onSide(ankle, side), floorSlope),
            .endInFront = side == Stance::right};
}

Skeleton::View viewOf(Direction direction, Posture posture) {
    // Somebody lying is shown from the front whatever the direction; left and right share the side
    // view.
    if (direction == Direction::Down || posture == Posture::Lying) return Skeleton::View::Front;
    return direction == Direction::Up ? Skeleton::View::Rear : Skeleton::View::Side;
}

Vec2 placeHips(const Stance& stance, const Build& build, Camera camera, Posture posture) {
    if (posture == Posture::Lying) return {0, -Skeleton::bedHeight};
    // Sitting, only an upward rise counts, and by half: a rise of 10 puts the hips at -94.
    if (posture == Posture::Sitting) return {0, -Skeleton::seatHeight - 4 - std::max(stance.rise, 0.0) / 2};
    return camera.project({stance.sway, -(hipHeight + stance.rise) * build.legs, 0});
}

/// Turns a body round its hips, and lets it down on to the floor as it comes level.
Transform rolling(double radians, Vec2 hips) {
    constexpr double lyingHipHeight = 44;
    // The sine is 0 upright and 1 when level, so hips at -100 are at -72 after 30 degrees and at
    // -44 after 90. Past that they rise again, as in a somersault.
    const Vec2 lowered{hips.x, math::lerp(std::abs(std::sin(radians)), hips.y, -lyingHipHeight)};
    // Read from right to left: the hips go to the origin, the body turns there, and it is set down
    // at the lowered place.
    return Transform::translation(lowered) * Transform::rotation(radians) * Transform::translation(-hips);
}

}  // namespace

Skeleton::Skeleton(const Stance& stance, const Build& build, Direction direction, Posture heldPosture)
    : view(viewOf(direction, heldPosture)), posture(heldPosture) {
    const Camera camera{view == View::Front ? 0 : view == View::Side ? sideYaw : pi};
    const bool isMirrored = view == View::Side && direction == Direction::Left;
    // How much of a sideways and of a forward movement the view shows: 1 and 0 from the front,
    // about 0.59 and 0.81 from the side, -1 and 0 from the rear.
    const double facing = std::cos(camera.yaw), profile = std::sin(camera.yaw);
    const Vec2 hips = placeHips(stance, build, camera, posture);
    // The mirror is applied last, so a figure facing left also has Stance::right as its near side.
    root = Transform::scaling(isMirrored ? -1 : 1, 1) * rolling(stance.roll * degrees, hips);

    const double bow = (stance.bow + build.stoop) * degrees;
    const double settled = posture == Posture::Lying ? 0.86 : posture == Posture::Sitting ? 0.92 : 1;
    // A bow towards or away from the viewer shows as a shorter back: 60 degrees halve it from the
    // front. From the side it is shortened less, to about 0.71, and the spine turns by the rest.
    const double height = build.torso * settled * math::lerp(std::abs(facing), 1.0, std::cos(bow));
    const Transform spine =
        Transform::translation(hips) * Transform::rotation(stance.lean * degrees * facing + bow * profile);
    // The scaling is kept out of `spine`, so that a wide build does not distort head and arms. A
    // shrug lifts the top of the torso by half its amount.
    torso = spine * Transform::scaling(build.width * (view == View::Side ? sideNarrowing : 1),
                                       height + stance.shrug / 2 / neckHeight);

    // The head stays more upright than the back.
    const double headRoll = (stance.tilt * facing + stance.nod * 9 * profile) * degrees - bow * profile / 2;
    // The head turns about the neck. The last translation comes after the scaling, so a bigger
    // head sits higher, and the origin of this space becomes the middle of the head, which
    // headCenter relies on.
    head = spine * Transform::translation({0, -neckHeight * height + stance.nod * 4}) * Transform::rotation(headRoll) *
           Transform::scaling(build.head, build.head) * Transform::translation({0, -neckToHead});
    // From the side the face starts at 0.8, so a turn of -1 still leaves it at 0.2.
    headTurn = math::clamp(view == View::Side ? sideHeadTurn + stance.turn * 0.6 : stance.turn * facing, -1, 1);
    headNod = math::clamp(stance.nod + bow * 0.8, -1, 1);
    // Subtracting the head's own roll keeps loose hair hanging by the upright and not by the
    // tilted head.
    hairSwing = math::clamp(stance.sway * 3 - stance.rise * 1.2, -16, 16) * degrees - headRoll;

    const Transform shoulders = spine * Transform::translation({0, -shoulderHeight * height});
    for (const std::size_t side : {Stance::left, Stance::right}) {
        Limb& arm = arms[side] = placeArm(stance, side, build, camera, view);
        // Arms follow the spine as it leans and bows. The legs below are in the outer space
        // already, so the feet stay on the floor.
        for (Vec2* point : {&arm.root, &arm.joint, &arm.end}) *point = shoulders.apply(*point);
        const auto placeLeg = posture == Posture::Sitting ? placeSeatedLeg : placeStandingLeg;
        legs[side] = placeLeg(stance, side, build, camera, hips.y);
    }
}

Vec2 Skeleton::headCenter() const {
    return root.apply(head.origin);
}

Vec2 Skeleton::headTop() const {
    // The length of the axis gives the head's scale whatever its tilt, so the top is taken
    // straight up from the middle, 74 for a head factor of 1.
    return headCenter() + Vec2{0, headBox.y * math::magnitude(head.yAxis)};
}

Rect Skeleton::headBounds() const {
    const Vec2 reach = headBox.size() / 2 * math::magnitude(head.yAxis);
    return Rect::fromEdges(headCenter().x - reach.x, headCenter().y - reach.y, headCenter().x + reach.x,
                           headCenter().y + reach.y);
}

Rect Skeleton::bounds() const {
    const Vec2 center = headCenter(), reach = headBox.size() / 2 * math::magnitude(head.yAxis);
    // The foot of the box: the floor below the hips, or the height of the bed.
    const Vec2 base = root.apply({torso.origin.x, posture == Posture::Lying ? -bedHeight : 0});
    // Spans head and base with the head's reach on both sides; arms held out wide are not counted.
    // Taking the lower and the higher of both keeps the edges in order when a roll brings the head
    // down.
    return Rect::fromEdges(std::min(center.x, base.x) - reach.x, std::min(headTop().y, base.y),
                           std::max(center.x, base.x) + reach.x, std::max(center.y + reach.y, base.y));
}

}  // namespace cw
