#pragma once

#include <array>

#include "core/Geometry.h"
#include "game/characters/Direction.h"
#include "game/characters/rig/Posture.h"

namespace cw {

struct Build;
struct Stance;

/// Where the parts of a body lie in the picture. A stance is given in three dimensions, so one serves every direction;
/// left and right are three-quarter views, and left is right in a mirror.
struct Skeleton {
    enum class View { Front, Side, Rear };

    struct Limb {
        Vec2 root;
        Vec2 joint;
        Vec2 end;
        /// Whether the body lies behind the limb's upper and its lower half.
        bool rootInFront = false;
        bool endInFront = false;
        /// Radians by which a foot points down.
        double pitch = 0;
    };

    static constexpr double seatHeight = 85;
    static constexpr double bedHeight = 170;

    Skeleton(const Stance& stance, const Build& build, Direction direction, Posture heldPosture);

    /// These are in the figure's space.
    Vec2 headCenter() const;
    Vec2 headTop() const;
    /// The box round the head, face and hair.
    Rect headBounds() const;
    Rect bounds() const;

    View view;
    Posture posture;
    /// From the space of everything below to the figure's.
    Transform root;
    /// From the space of the clothes, whose origin is between the hips, and of the head.
    Transform torso;
    Transform head;
    /// From -1 to 1: how far the face is turned aside, and how far it is lowered.
    double headTurn = 0;
    double headNod = 0;
    /// Radians by which loose hair hangs aside.
    double hairSwing = 0;
    std::array<Limb, 2> arms;
    std::array<Limb, 2> legs;
};

}  // namespace cw
