/*
 * Moves one number, `covered`, up to 1 and back down to 0, and draws the cover from it as a fade
 * or a closing iris. `advance` reports each turning point once, as it changes the phase.
 */
#include "engine/scenes/Transition.h"

#include <algorithm>

#include "core/Convert.h"
#include "core/Curves.h"
#include "engine/Canvas.h"

namespace cw {

Transition::Style Transition::Style::fromTable(const Table& table) {
    Style style;
    readField(table, "shape", style.shape);
    readField(table, "color", style.color);
    readField(table, "coverTime", style.coverTime);
    readField(table, "uncoverTime", style.uncoverTime);
    return style;
}

void Transition::begin(const Style& newStyle, bool alreadyCovered) {
    style = newStyle;
    phase = Phase::Covering;
    // Otherwise `covered` keeps its value: begun at 0.4 with a `coverTime` of 250, the covering
    // takes only the remaining 150 ms.
    if (alreadyCovered) covered = 1;
}

Transition::Event Transition::advance(double ms) {
    if (phase == Phase::Covering) {
        // The lower bound of 1 ms avoids a division by zero; a time of 0 thus covers the screen
        // within a frame of 1 ms or more.
        covered = std::min(1.0, covered + ms / std::max(style.coverTime, 1.0));
        if (covered < 1) return Event::None;
        phase = Phase::Uncovering;
        return Event::Covered;
    }
    if (phase == Phase::Uncovering) {
        covered = std::max(0.0, covered - ms / std::max(style.uncoverTime, 1.0));
        if (covered > 0) return Event::None;
        phase = Phase::Idle;
        return Event::Finished;
    }
    return Event::None;
}

void Transition::draw(Canvas& canvas, Vec2 screenSize) const {
    if (covered <= 0) return;
    if (style.shape == Shape::Iris) return drawIris(canvas, screenSize);
    canvas.fill({0, 0, screenSize.x, screenSize.y}, style.color.withAlpha(math::scurve(covered)));
}

void Transition::drawIris(Canvas& canvas, Vec2 screenSize) const {
    constexpr int segments = 96;
    const Vec2 centre = screenSize / 2;
    // On a screen of 800 by 600 the corners lie 500 from the centre, so the ring reaches out to
    // 1000. The margin keeps the straight outer edges of the segments beyond the corners. When the
    // curve gives 0.5, the hole has a radius of 250.
    const double outer = 2 * math::magnitude(centre);
    const double inner = math::magnitude(centre) * (1 - math::scurve(covered));
    for (int i = 0; i < segments; ++i) {
        const Vec2 from = Transform::rotation(2 * pi * i / segments).xAxis;
        const Vec2 to = Transform::rotation(2 * pi * (i + 1) / segments).xAxis;
        canvas.fillQuad({centre + from * inner, centre + from * outer, centre + to * outer, centre + to * inner},
                        style.color);
    }
}

}  // namespace cw
