/*
 * Poses a jointed arm from the point where its pad should lie, by working out the turns at the
 * shoulder and the elbow. A goal goes through `recordPadPos`, which lifts it onto the outline and
 * pulls it within reach. `updatePad` then eases from the old point to the goal, and `pose` turns
 * each point on the way into rotations. Height counts as negative upwards, and a rotation of zero
 * points straight up.
 */
#include "game/minigames/games/PadArm.h"

#include <algorithm>

#include "core/Curves.h"
#include "engine/nodes/Sprite.h"

namespace cw {
namespace {

constexpr Vec2 leftShoulder{-104.17, -386.4};
constexpr double upperArmLength = 264.57;
constexpr double forearmLength = 241.7;
constexpr double elbowToPadCentre = forearmLength + 130;
// One unit less than a fully stretched arm, 264.57 + 371.7 - 1 = 635.27, so that shoulder, elbow
// and pad still form a triangle in `pose`.
constexpr double reach = upperArmLength + elbowToPadCentre - 1;
/// The upper arms turn no nearer to upright than this, in radians.
constexpr double maxRL = -0.5;
constexpr double maxRR = 0.53;

/// The left half of the outline, from right to left, measured from the left shoulder.
constexpr Vec2 cap[] = {{9999, -33}, {102, -33},  {95, -53},   {89, -66},   {56, -98},   {46, -106},  {32, -108},
                        {14, -108},  {0, -109},   {-10, -108}, {-18, -108}, {-31, -107}, {-36, -107}, {-41, -106},
                        {-49, -105}, {-52, -104}, {-59, -104}, {-90, -101}, {-138, -86}, {-140, -85}, {-161, -82},
                        {-184, -68}, {-200, -61}, {-220, -48}, {-240, -39}, {-260, -22}, {-280, -8},  {-300, 12},
                        {-320, 36},  {-340, 62},  {-360, 77},  {-379, 109}, {-395, 242}, {-401, 283}, {-9999, 383}};

constexpr Anchor aboveBottom(double units) {
    return {anchors::bottom.fraction, {0, -units}};
}

/// The angle of a triangle between its sides `a` and `b`.
double angleBetween(double a, double b, double opposite) {
    // This is the law of cosines. The clamp keeps `acos` from giving NaN when the three lengths
    // form no triangle.
    return std::acos(math::clamp((a * a + b * b - opposite * opposite) / (2 * a * b), -1, 1));
}

}  // namespace

PadArm::PadArm(GameNode& figure, Side whichSide, Vec2 rest) : side(whichSide) {
    const bool isRight = side == Side::Right;
    const Vec2 shoulder{isRight ? -leftShoulder.x : leftShoulder.x, leftShoulder.y};
    upperArm = figure.addSprite("whack_arm-up:minigames", shoulder, aboveBottom(20));
    upperArm->layer = -1;
    carrier = figure.addSprite({}, shoulder);
    carrier->layer = 1;
    forearm = carrier->addSprite("whack_arm-low:minigames", {0, -upperArmLength}, aboveBottom(20));
    padSprite = forearm->addSprite("whack_pad:minigames", {0, -forearmLength}, aboveBottom(40));
    padSprite->pivot = anchors::center;
    upperArm->flipHorizontal = forearm->flipHorizontal = padSprite->flipHorizontal = isRight;

    recordPadPos(rest, 0);
    pose(padPos);
}

Vec2 PadArm::makeValidY(Vec2 point) {
    // The figure is symmetric, so x is mirrored to the left half. Points at x = 204.17 and -204.17
    // both give -100, which lies between the corners at -90 and -138, and their y may be no
    // greater than about -484.3.
    const double x = -std::abs(point.x) - leftShoulder.x;
    // Leaving out both end corners keeps `right` inside the array, and a point past the last inner
    // corner gets the far end as `left`.
    const Vec2* left = std::find_if(std::begin(cap) + 1, std::end(cap) - 1, [x](Vec2 corner) { return corner.x < x; });
    const Vec2* right = left - 1;
    const double height = leftShoulder.y + math::lerp(math::inv_lerp(x, right->x, left->x), right->y, left->y);
    return {point.x, std::min(point.y, height)};
}

void PadArm::recordPadPos(Vec2 point, double ms) {
    progress = 0;
    duration = ms;
    // A goal given in mid-movement starts from the point reached so far, not from the old goal, so
    // the pad does not jump.
    sourcePos = curPos.value_or(padPos);
    const Vec2 stretch = makeValidY(point) - upperArm->position;
    padPos = upperArm->position + stretch * std::min(1.0, reach / math::magnitude(stretch));
}

void PadArm::updatePad(double ms) {
    progress += ms;
    // This also catches a duration of zero before the division below.
    if (progress >= duration) return pose(padPos);
    // A straight line between two valid points can still cut through the outline, so the points on
    // the way are lifted too.
    curPos = makeValidY(math::lerp(math::scurve(progress / duration), sourcePos, padPos));
    pose(*curPos);
}

void PadArm::pose(Vec2 padCentre) {
    const Vec2 stretch = padCentre - upperArm->position;
    const double distance = math::magnitude(stretch);
    const double direction = std::atan2(stretch.x, -stretch.y);
    const double atShoulder = angleBetween(distance, upperArmLength, elbowToPadCentre);
    const double elbowBend = pi - angleBetween(upperArmLength, elbowToPadCentre, distance);

    const bool isLeft = side == Side::Left;
    // The elbow points outwards: the upper arm turns away from the line to the pad, and the
    // forearm bends back towards it. Where the limit takes effect, it wins over hitting the point
    // exactly.
    upperArm->rotation = isLeft ? std::min(maxRL, direction - atShoulder) : std::max(maxRR, direction + atShoulder);
    carrier->rotation = upperArm->rotation;
    forearm->rotation = isLeft ? elbowBend : -elbowBend;
    // The pad leans half as far as the forearm.
    padSprite->rotation = -(upperArm->rotation + forearm->rotation) / 2;
}

void PadArm::recoil() {
    const auto squeeze = [](Sprite& part, double smallest) {
        part.animate({{.scale = smallest, .duration = 200, .ease = Ease::Out},
                      {.scale = 1, .duration = 200, .ease = Ease::InOut}});
    };
    squeeze(*padSprite, 0.8);
    squeeze(*forearm, 0.9);
}

}  // namespace cw
