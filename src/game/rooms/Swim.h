#pragma once

#include "core/Geometry.h"

namespace cw {

class GameNode;

/// A fish's `onTick`: it drifts from one spot of its waters to the next, facing the way it goes.
class Swim {
public:
    /// How the fish faces in a frame that leaves its x as it was.
    enum class WhenStill { KeepFacing, FaceRight };

    Swim(GameNode& swimmer, const Rect& area, WhenStill still = WhenStill::KeepFacing);
    void operator()(double ms);

private:
    void startLeg();

    GameNode& fish;
    Rect waters;
    WhenStill whenStill;
    Vec2 from;
    Vec2 to;
    double elapsedMs = 0;
    double durationMs = 0;
};

}  // namespace cw
