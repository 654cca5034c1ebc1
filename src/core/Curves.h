#pragma once

#include "core/Color.h"
#include "core/Geometry.h"

/// Curves on a fraction, interpolation and remainders. Nothing here clamps its fraction.
namespace cw::math {

constexpr double sign(double v) {
    return v >= 0 ? 1 : -1;
}

constexpr double sign0(double v) {
    return v == 0 ? 0 : sign(v);
}

/// Unlike `std::clamp`, it accepts a minimum above the maximum.
constexpr double clamp(double v, double min, double max) {
    return v <= min ? min : v >= max ? max : v;
}

constexpr double linear(double f) {
    return f;
}

/// Slow start and slow end.
constexpr double scurve(double f) {
    return f * f * (3 - 2 * f);
}

/// Slow start.
constexpr double jcurve(double f) {
    return f * f;
}

/// Slow end.
constexpr double rcurve(double f) {
    return 1 - (f - 1) * (f - 1);
}

/// Rises over the first `bridge` of the way, holds, and falls over the last.
constexpr double ncurve(double f, double bridge = 0.5) {
    return f < bridge ? f / bridge : 1 - f < bridge ? (1 - f) / bridge : 1;
}

constexpr double lerp(double f, double a, double b) {
    return a * (1 - f) + b * f;
}

constexpr Vec2 lerp(double f, Vec2 a, Vec2 b) {
    return a * (1 - f) + b * f;
}

constexpr Color lerp(double f, const Color& a, const Color& b) {
    return {lerp(f, a.r, b.r), lerp(f, a.g, b.g), lerp(f, a.b, b.b), lerp(f, a.a, b.a)};
}

constexpr double inv_lerp(double v, double a, double b) {
    return a == b ? 0 : (v - a) / (b - a);
}

/// The floored remainder, which takes the sign of `m`.
inline double mod(double v, double m) {
    return v - std::floor(v / m) * m;
}

/// Wraps a position counted from 1 into 1..count.
inline int arrayMod(int v, int count) {
    return static_cast<int>(mod(v - 1, count)) + 1;
}

inline bool isInteger(double x) {
    return std::isfinite(x) && x == std::floor(x);
}

inline bool scalarEqual(double a, double b) {
    return std::abs(a - b) < 0.00001;
}

inline double magnitude(Vec2 v) {
    return std::sqrt(dot(v, v));
}

inline double distance(Vec2 a, Vec2 b) {
    return magnitude(b - a);
}

constexpr double distanceSquared(Vec2 a, Vec2 b) {
    return dot(b - a, b - a);
}

}  // namespace cw::math
