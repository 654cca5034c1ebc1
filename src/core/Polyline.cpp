#include "core/Polyline.h"

#include "core/Curves.h"
#include "core/Fault.h"

namespace cw::math {

PointOnLine nearestPointOnLine(Vec2 p, Vec2 a, Vec2 b) {
    const double pastStart = dot(p - a, b - a);
    if (pastStart <= 0) return {a, pastStart};
    const double pastEnd = dot(p - b, b - a);
    if (pastEnd >= 0) return {b, 1 + pastEnd};
    const double fraction = pastStart / (pastStart - pastEnd);
    return {a + (b - a) * fraction, fraction};
}

double pathLength(Polyline poly) {
    double length = 0;
    for (std::size_t i = 1; i < poly.size(); ++i) length += distance(poly[i - 1], poly[i]);
    return length;
}

Vec2 positionAlong(Polyline poly, double travelled) {
    require(!poly.empty(), "The path has no points");
    for (std::size_t i = 1; i < poly.size(); ++i) {
        const double length = distance(poly[i - 1], poly[i]);
        if (travelled <= length) return lerp(inv_lerp(travelled, 0, length), poly[i - 1], poly[i]);
        travelled -= length;
    }
    return poly.back();
}

std::vector<Vec2> smoothened(Polyline poly, int n, bool sharpEndPoints) {
    require(n != 0, "A segment needs at least one point");
    if (poly.size() < 2) return {};
    std::vector<Vec2> points;
    for (std::size_t i = 0; i + 1 < poly.size(); ++i) {
        const bool isFirst = i == 0, isLast = i + 2 == poly.size();
        const Vec2 first = poly[i], second = poly[i + 1];
        const Vec2 t0 = isFirst && sharpEndPoints ? Vec2() : first - poly[isFirst ? i : i - 1];
        const Vec2 t1 = isLast && sharpEndPoints ? Vec2() : poly[isLast ? i + 1 : i + 2] - second;
        const Vec2 cubic = (second - first) * 2 + t0 + t1;
        const Vec2 square = (first - second) * 3 - t0 * 2 - t1;
        for (int k = 0; k < n; ++k) {
            const double t = static_cast<double>(n - k) / n;
            points.push_back(((cubic * t + square) * t + t0) * t + second);
        }
    }
    points.push_back(poly.back());
    return points;
}

}  // namespace cw::math
