#pragma once

#include "core/Geometry.h"

namespace cw {

class GameNode;

/// A fish's `onTick`: it drifts from one spot of its waters to the next, facing the way it goes.
class Swim {
public:
    Swim(GameNode& swimmer, const Rect& area);
    void operator()(double ms);

private:
    void startLeg();

    GameNode& fish;
    Rect waters;
    Vec2 from;
    Vec2 to;
    double elapsedMs = 0;
    double durationMs = 0;
};

}  // namespace cw
