#pragma once

#include <array>
#include <optional>
#include <string>

#include "game/characters/Direction.h"

namespace cw {

class Table;

/// A short trace that the player draws over a patient.
struct Gesture {
    enum class Shape { Up, Right, Clockwise };

    static Gesture fromTable(const Table& record);
    /// The keys that `fromTable` reads.
    static constexpr std::array<std::string_view, 12> keys{
        "shape",         "n",      "value", "double", "r", "t", "amaf", "slowMove", "quickGestureDuration", "anim",
        "animDirection", "patient"};

    Shape shape = Shape::Right;
    /// How many strokes or circles. Without it, the trace goes on for `value` units.
    std::optional<int> n;
    double value = 0;
    /// `double` in data: strokes go back and forth, and the way back counts too.
    bool isDouble = false;
    /// The radius of the hint's circle.
    double r = 150;
    /// The ms in which the hint's hand does one round.
    double t = 1200;
    /// The heroine's animation follows the trace instead of the clock.
    bool amaf = false;
    /// The hint's hand goes at half its pace.
    bool slowMove = false;
    /// The ms, from the first move on, within which the gesture counts as quick.
    std::optional<double> quickGestureDuration;

    /// The heroine's animation, the way she faces, and the patient's animation.
    std::string anim;
    std::optional<Direction> animDirection;
    std::string patient;
};

constexpr auto enumNames(Gesture::Shape) {
    return std::array{"up", "right", "cw"};
}

}  // namespace cw
