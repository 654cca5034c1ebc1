/*
 * Plane geometry as small value types: `Vec2` for points and vectors, `Rect` for upright boxes and
 * `Transform` for affine maps. The operations return new values and, apart from the compound
 * assignments, change nothing in place. `Rect` stores a corner and a size and derives its far
 * edges, so its methods expect a width and height that are not negative. Maps combine from right
 * to left: in `a * b`, `b` acts first.
 */
#pragma once

#include <algorithm>
#include <cmath>

namespace cw {

inline constexpr double pi = 3.14159265358979323846;

/// A point or a vector in units; y grows downwards.
struct Vec2 {
    double x = 0;
    double y = 0;

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(double factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(double divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr bool operator==(const Vec2&) const = default;
};

constexpr double dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}

// The signed area of the parallelogram the two span, zero when they are parallel. With y downwards
// it is positive when `b` lies clockwise of `a`: (1, 0) and (0, 1) give 1.
constexpr double cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    static constexpr Rect fromEdges(double left, double top, double right, double bottom) {
        return {left, top, right - left, bottom - top};
    }

    constexpr double right() const { return x + width; }
    constexpr double bottom() const { return y + height; }
    constexpr Vec2 topLeft() const { return {x, y}; }
    constexpr Vec2 size() const { return {width, height}; }
    constexpr Vec2 center() const { return {x + width / 2, y + height / 2}; }
    // All four edges count as inside, whereas `overlaps` is strict: boxes spanning 0 to 10 and 10
    // to 20 both contain x = 10 but do not overlap.
    constexpr bool contains(Vec2 p) const { return p.x >= x && p.x <= right() && p.y >= y && p.y <= bottom(); }
    constexpr bool overlaps(const Rect& other) const {
        return x < other.right() && other.x < right() && y < other.bottom() && other.y < bottom();
    }
    /// The area that the two have in common; none where they do not overlap.
    constexpr double sharedArea(const Rect& other) const {
        const double across = std::min(right(), other.right()) - std::max(x, other.x);
        const double down = std::min(bottom(), other.bottom()) - std::max(y, other.y);
        // Both signs are tested because two negative gaps would multiply to a positive area: -2 by
        // -3 would give 6.
        return across > 0 && down > 0 ? across * down : 0;
    }
    constexpr Rect moved(Vec2 by) const { return {x + by.x, y + by.y, width, height}; }
    // A negative margin shrinks the box, and one beyond half its size turns the size negative:
    // width 10 with margin -6 gives -2.
    constexpr Rect grown(double margin) const {
        return {x - margin, y - margin, width + 2 * margin, height + 2 * margin};
    }
    /// The smallest box that holds both.
    constexpr Rect united(const Rect& other) const {
        // An empty box still counts with its position, so starting from a default `Rect` pulls the
        // point (0, 0) into the result.
        return fromEdges(std::min(x, other.x), std::min(y, other.y), std::max(right(), other.right()),
                         std::max(bottom(), other.bottom()));
    }
    constexpr bool operator==(const Rect&) const = default;
};

/// An affine map, given by where it takes the two axes and the origin.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    static constexpr Transform translation(Vec2 by) { return {.origin = by}; }
    static constexpr Transform scaling(double x, double y) { return {{x, 0}, {0, y}}; }
    static constexpr Transform scalingAbout(Vec2 centre, double x, double y) {
        // The origin is chosen so that the centre stays put. For centre 10 and factor 3 it is 10 *
        // (1 - 3) = -20, so 10 maps to 30 - 20 = 10 and 12 to 16.
        return {{x, 0}, {0, y}, {centre.x * (1 - x), centre.y * (1 - y)}};
    }
    /// Clockwise on the screen.
    static Transform rotation(double radians) {
        const double sine = std::sin(radians), cosine = std::cos(radians);
        return {{cosine, sine}, {-sine, cosine}};
    }

    constexpr Vec2 applyToVector(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
    constexpr Vec2 apply(Vec2 p) const { return applyToVector(p) + origin; }
    /// The map that applies `inner` first and then this one.
    constexpr Transform operator*(const Transform& inner) const {
        // Order matters: moving by 5 after doubling takes x = 1 to 7, doubling after moving takes
        // it to 12.
        return {applyToVector(inner.xAxis), applyToVector(inner.yAxis), apply(inner.origin)};
    }
    constexpr double determinant() const { return cross(xAxis, yAxis); }
    /// A map that flattens the plane has no inverse; every point then goes to the origin.
    constexpr Transform inverse() const {
        const double area = determinant();
        // The zeros are spelled out because a default `Transform` is the identity.
        if (area == 0) return {{}, {}, {}};
        Transform result{Vec2{yAxis.y, -xAxis.y} / area, Vec2{-yAxis.x, xAxis.x} / area};
        // Needs the inverted axes from the line above, and makes the old origin map back to (0,
        // 0).
        result.origin = -result.applyToVector(origin);
        return result;
    }
};

}  // namespace cw
