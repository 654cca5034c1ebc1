#include "game/gestures/GestureTrace.h"

#include <algorithm>
#include <utility>

#include "core/Curves.h"

namespace cw {
namespace {

/// Shorter moves are a trembling hand, and have no direction.
constexpr double shortestStep = 16;
constexpr double strokeLength = 110;
/// A sharper corner is a stroke turning back, not a part of a circle.
constexpr double sharpestTurn = 0.75 * pi;
/// In circles: the last one need not be closed.
constexpr double circleSlack = 0.2;
/// In circles: the most that going the wrong way has to be made up for.
constexpr double deepestSetback = 0.25;

}  // namespace

void GestureTrace::press(Vec2 at) {
    last = at;
    run = 0;
    heading.reset();
}

void GestureTrace::moveTo(Vec2 to) {
    const Vec2 step = to - last;
    if (math::magnitude(step) < shortestStep) return;
    last = to;
    if (gesture.shape == Gesture::Shape::Clockwise) return followCircle(step);
    const double along = gesture.shape == Gesture::Shape::Up ? -step.y : step.x;
    if (std::abs(along) >= shortestStep / 2) followStroke(along);
}

void GestureTrace::followStroke(double along) {
    if (run * along < 0) run = 0;
    const bool wasCounted = std::abs(run) >= strokeLength;
    run += along;
    if (along < 0 && !gesture.isDouble) return;
    if (!gesture.n) {
        achieved += std::abs(along);
    } else if (!wasCounted) {
        const double part = std::min(std::abs(run) / strokeLength, 1.0);
        achieved = std::max(achieved, strokesDone + part);
        if (part >= 1) ++strokesDone;
    }
}

void GestureTrace::followCircle(Vec2 step) {
    const Vec2 before = std::exchange(heading, step).value_or(step);
    const double turn = std::atan2(cross(before, step), dot(before, step));
    if (std::abs(turn) > sharpestTurn) return;
    circles = std::max(circles + turn / (2 * pi), achieved - deepestSetback);
    achieved = std::max(achieved, circles);
}

double GestureTrace::goal() const {
    if (gesture.shape != Gesture::Shape::Clockwise) return std::max(gesture.n ? *gesture.n : gesture.value, 1.0);
    return std::max(gesture.n ? *gesture.n : gesture.value / (2 * pi * gesture.r), 1.0) - circleSlack;
}

double GestureTrace::progress() const {
    return std::min(achieved / goal(), 1.0);
}

}  // namespace cw
