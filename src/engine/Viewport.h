#pragma once

#include "core/Curves.h"

namespace cw {

/// Fits the logical screen into the window. Its height is fixed and its width follows the window's shape between two
/// aspect ratios; beyond them, bars fill the rest.
class Viewport {
public:
    Viewport(double unitHeight, double minAspectRatio, double maxAspectRatio)
        : units{unitHeight * minAspectRatio, unitHeight}, minAspect(minAspectRatio), maxAspect(maxAspectRatio) {}

    void fit(Vec2 windowPixels) {
        if (windowPixels.x <= 0 || windowPixels.y <= 0) return;
        units.x = units.y * math::clamp(windowPixels.x / windowPixels.y, minAspect, maxAspect);
        const double scale = std::fmin(windowPixels.x / units.x, windowPixels.y / units.y);
        pixels = Transform::translation((windowPixels - units * scale) / 2) * Transform::scaling(scale, scale);
    }

    Vec2 unitSize() const { return units; }
    const Transform& unitsToPixels() const { return pixels; }
    Vec2 toUnits(Vec2 windowPixel) const { return pixels.inverse().apply(windowPixel); }

private:
    Vec2 units;
    double minAspect;
    double maxAspect;
    Transform pixels;
};

}  // namespace cw
