/*
 * Converts between a pointer's place along the track and a fraction, and cuts the fill off at the
 * knob. Only a pointer calls `onChanged`; setValue does not.
 */
#include "game/screens/Slider.h"

#include "core/Curves.h"

namespace cw {
namespace {

/// The knob stops this far short of the track's ends.
constexpr double endInset = 28;
constexpr double grabMargin = 30;

}  // namespace

void Slider::setValue(double newValue) {
    fraction = math::clamp(newValue, 0, 1);
    const double knobX = math::lerp(fraction, endInset, size().x - endInset);
    child("knob").position.x = knobX;
    Rect filled = localBounds();
    filled.width = knobX;
    child("fill").clipRect = filled;
}

bool Slider::isInside(Vec2 global) const {
    return localBounds().grown(grabMargin).contains(toLocal(global));
}

void Slider::onPointerMove(Vec2 global) {
    // On a track 256 wide the knob runs from 28 to 228, so x 78 gives 0.25.
    setValue(math::inv_lerp(toLocal(global).x, endInset, size().x - endInset));
    onChanged(fraction);
}

}  // namespace cw
