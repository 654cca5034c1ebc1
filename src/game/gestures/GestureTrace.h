#pragma once

#include "core/Geometry.h"
#include "game/gestures/Gesture.h"

namespace cw {

/// Measures how much of a gesture has been drawn. Only the pointer's motion counts, not where on the screen it is, and
/// a wrong move costs nothing.
class GestureTrace {
public:
    explicit GestureTrace(Gesture wanted) : gesture(std::move(wanted)) {}

    void press(Vec2 at);
    void moveTo(Vec2 to);
    /// From 0 to 1; it never falls.
    double progress() const;

private:
    void followStroke(double along);
    void followCircle(Vec2 step);
    double goal() const;

    Gesture gesture;
    Vec2 last;
    /// In strokes, units or circles, as the goal is.
    double achieved = 0;

    /// Along the stroke's axis, since the pointer last turned round.
    double run = 0;
    double strokesDone = 0;
    std::optional<Vec2> heading;
    double circles = 0;
};

}  // namespace cw
