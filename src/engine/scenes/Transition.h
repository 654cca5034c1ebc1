/*
 * Declares a cover for the screen that runs from idle through covering and uncovering back to
 * idle, stepped by `advance` and shown by `draw`.
 */
#pragma once

#include <array>

#include "core/Color.h"
#include "core/Geometry.h"

namespace cw {

class Canvas;
class Table;

/// Covers the screen and uncovers it again.
class Transition {
public:
    enum class Shape { Fade, Iris };
    enum class Event { None, Covered, Finished };

    struct Style {
        Shape shape = Shape::Fade;
        Color color = colors::black;
        double coverTime = 250;
        double uncoverTime = 250;

        static Style fromTable(const Table& table);
    };

    /// Goes on from however far the screen is covered.
    void begin(const Style& newStyle, bool alreadyCovered);
    // Returns `Covered` in the step that completes the cover, which is the moment to swap what
    // lies beneath, and `Finished` in the step that ends the uncovering.
    Event advance(double ms);
    void draw(Canvas& canvas, Vec2 screenSize) const;

    bool isRunning() const { return phase != Phase::Idle; }
    bool isCovering() const { return phase == Phase::Covering; }

private:
    enum class Phase { Idle, Covering, Uncovering };

    void drawIris(Canvas& canvas, Vec2 screenSize) const;

    Style style;
    Phase phase = Phase::Idle;
    // Linear in time; the easing is applied only when drawing.
    double covered = 0;
};

constexpr auto enumNames(Transition::Shape) {
    return std::array{"fade", "iris"};
}

}  // namespace cw
