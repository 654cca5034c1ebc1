#pragma once

#include <span>
#include <vector>

#include "core/Geometry.h"

namespace cw::math {

using Polyline = std::span<const Vec2>;

/// Its sign tells on which side of the line from `a` to `b` the point lies; 0 on the line.
constexpr double calcSideOfLine(Vec2 p, Vec2 a, Vec2 b) {
    return cross(a - p, b - p);
}

struct PointOnLine {
    Vec2 point;
    /// The fraction of the way from `a` to `b`; at most 0 before `a` and at least 1 beyond `b`.
    double position = 0;
};

/// The point of the segment from `a` to `b` that is nearest to `p`.
PointOnLine nearestPointOnLine(Vec2 p, Vec2 a, Vec2 b);

double pathLength(Polyline poly);
/// The last point for a distance past the end. The polyline must have a point.
Vec2 positionAlong(Polyline poly, double travelled);
/// A cubic spline through the points, with `n` points for each segment.
std::vector<Vec2> smoothened(Polyline poly, int n, bool sharpEndPoints = false);

}  // namespace cw::math
