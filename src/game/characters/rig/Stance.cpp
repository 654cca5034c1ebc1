/*
 * Reads stances from script records and blends two of them into one in between. Reading overwrites
 * only what a record names, so a record can be read over an earlier stance to change part of it.
 * General entries are read before those for one side, and a hand is unpacked from a list that may
 * be incomplete. Blending copies the first stance and then moves its numbers and points towards
 * the second.
 */
#include "game/characters/rig/Stance.h"

#include "core/Convert.h"
#include "core/Curves.h"

namespace cw {

namespace {

// Both reading and blending loop over this table, so a body number left out of it would keep its
// old value in either.
constexpr std::pair<const char*, double Stance::*> bodyFields[] = {
    {"rise", &Stance::rise}, {"sway", &Stance::sway},   {"lean", &Stance::lean},
    {"bow", &Stance::bow},   {"shrug", &Stance::shrug}, {"roll", &Stance::roll},
    {"tilt", &Stance::tilt}, {"turn", &Stance::turn},   {"nod", &Stance::nod}};

// Stands in for an elbow that a placed hand doesn't name. Its weight is 0 then, but blending
// towards a stance with an elbow of its own starts from this point as the weight rises.
constexpr BodyPoint restingElbow{44, 32, 0};

/// A hand is {out, down, forward, shape, wrist = degrees}; it may leave out the place or the shape.
void readHand(const Value& value, Stance::Arm& arm, Resources& resources) {
    if (value.isAbsent()) return;
    const Table& hand = value.table();
    // A leading number means that the place is given. A new place also resets the elbow, so one
    // from an earlier record doesn't linger; a hand with only a shape keeps both.
    if (hand.at(1).isNumber()) {
        arm.hand = BodyPoint::fromValue(value);
        arm.elbowWeight = hand.has("elbow") ? 1 : 0;
        arm.elbow = fieldOf(hand, "elbow", restingElbow);
    }
    // The shape is found from the end, since it comes first in {"fist"} but fourth in {30, 10, 5,
    // "fist"}.
    if (!hand.list().empty() && hand.list().back().isString()) {
        arm.shape = {resources, "hand", hand.list().back().string()};
    }
    if (hand.has("prop")) arm.prop = {resources, "prop", hand["prop"].string()};
    readField(hand, "wrist", arm.wrist);
    readField(hand, "angle", arm.propAngle);
}

BodyPoint mix(double fraction, BodyPoint a, BodyPoint b) {
    // From 10 to 20, a fraction of 0.5 gives 15 and one of 1.5 gives 25; nothing is clamped.
    return a + (b - a) * fraction;
}

}  // namespace

BodyPoint BodyPoint::fromValue(const Value& value) {
    const Table& point = value.table();
    return {point.at(1).number(), point.at(2).number(), point.at(3).number()};
}

void Stance::read(const Table& record, Resources& resources, const Faces& faces) {
    for (const auto& [key, member] : bodyFields) readField(record, key, this->*member);
    // Both arms take the shared entry first, so that "left" and "right" can then override it for
    // one side. The feet follow the same order.
    for (Arm& arm : arms) readHand(record["hands"], arm, resources);
    readHand(record["left"], arms[left], resources);
    readHand(record["right"], arms[right], resources);
    for (BodyPoint& foot : feet) readField(record, "feet", foot);
    readField(record, "leftFoot", feet[left]);
    readField(record, "rightFoot", feet[right]);
    if (!record.has("face")) return;
    const auto found = faces.find(record["face"].string());
    require(found != faces.end(), "Unknown face: " + record["face"].string());
    // Points into the given faces, which therefore have to outlive the stance.
    face = &found->second;
}

Stance mix(double fraction, const Stance& a, const Stance& b) {
    // The copy brings along the shapes, props and face, which the steps below leave alone.
    Stance result = a;
    for (const auto& [key, member] : bodyFields) result.*member = math::lerp(fraction, a.*member, b.*member);
    for (const std::size_t side : {Stance::left, Stance::right}) {
        const Stance::Arm &from = a.arms[side], &to = b.arms[side];
        result.arms[side].hand = mix(fraction, from.hand, to.hand);
        result.arms[side].elbow = mix(fraction, from.elbow, to.elbow);
        result.arms[side].elbowWeight = math::lerp(fraction, from.elbowWeight, to.elbowWeight);
        result.arms[side].wrist = math::lerp(fraction, from.wrist, to.wrist);
        result.arms[side].propAngle = math::lerp(fraction, from.propAngle, to.propAngle);
        result.feet[side] = mix(fraction, a.feet[side], b.feet[side]);
    }
    return result;
}

}  // namespace cw
