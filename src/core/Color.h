#pragma once

#include <cstdint>

namespace cw {

/// A colour as fractions from 0 to 1; white unless told otherwise.
struct Color {
    double r = 1;
    double g = 1;
    double b = 1;
    double a = 1;

    /// From 0xAARRGGBB. A number without alpha bits (0xRRGGBB) is opaque.
    static constexpr Color hex(std::uint32_t argb) {
        const auto channel = [argb](int shift) { return ((argb >> shift) & 0xff) / 255.0; };
        return {channel(16), channel(8), channel(0), argb >> 24 ? channel(24) : 1};
    }

    constexpr Color withAlpha(double alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(const Color& other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    constexpr bool operator==(const Color&) const = default;
};

namespace colors {
inline constexpr Color white;
inline constexpr Color black{0, 0, 0};
}  // namespace colors

}  // namespace cw
