#pragma once

#include <array>

#include "game/characters/rig/Face.h"

namespace cw {

class Value;

/// A place on or near a body. The second coordinate grows downwards, as on the screen.
struct BodyPoint {
    double out = 0;
    double down = 0;
    double forward = 0;

    static BodyPoint fromValue(const Value& value);

    constexpr BodyPoint operator+(BodyPoint b) const { return {out + b.out, down + b.down, forward + b.forward}; }
    constexpr BodyPoint operator-(BodyPoint b) const { return *this + b * -1; }
    constexpr BodyPoint operator*(double factor) const { return {out * factor, down * factor, forward * factor}; }
};

/// How a body is held at one moment: a key frame, or anything between two. Lengths are those of the normal build, and
/// angles are in degrees. data/script/poses/README.md explains the fields.
struct Stance {
    struct Arm {
        /// From the middle of the shoulder line.
        BodyPoint hand;
        /// Where the elbow is put by hand, and how much that counts against where it would fall by itself.
        BodyPoint elbow;
        double elbowWeight = 0;
        double wrist = 0;
        double propAngle = 0;
        Cutout shape;
        Cutout prop;
    };

    /// The places in `arms` and `feet`: the person's own left and right.
    static constexpr std::size_t left = 0, right = 1;

    /// Overwrites what the record names.
    void read(const Table& record, Resources& resources, const Faces& faces);

    std::array<Arm, 2> arms;
    /// From the origin.
    std::array<BodyPoint, 2> feet{{{18, 0, 0}, {18, 0, 0}}};
    double rise = 0;
    double sway = 0;
    double lean = 0;
    double bow = 0;
    double shrug = 0;
    double roll = 0;
    double tilt = 0;
    double turn = 0;
    double nod = 0;
    const Face* face = nullptr;
};

/// The fraction may lie outside 0..1. Hands, props and the face are those of `a`.
Stance mix(double fraction, const Stance& a, const Stance& b);

}  // namespace cw
