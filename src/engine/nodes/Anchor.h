#pragma once

#include "core/Geometry.h"

namespace cw {

class Value;

/// A point of a node's box: a named one, which follows the box's size, or one in units from its top left corner.
struct Anchor {
    Vec2 fraction;
    Vec2 offset;

    static constexpr Anchor at(Vec2 point) { return {.offset = point}; }
    /// From a name such as "bottomLeft", or from a point.
    static Anchor fromValue(const Value& value);
    Value toValue() const;

    constexpr Vec2 within(Vec2 size) const { return {fraction.x * size.x + offset.x, fraction.y * size.y + offset.y}; }
    constexpr bool operator==(const Anchor&) const = default;
};

namespace anchors {
inline constexpr Anchor topLeft{{0, 0}};
inline constexpr Anchor top{{0.5, 0}};
inline constexpr Anchor topRight{{1, 0}};
inline constexpr Anchor left{{0, 0.5}};
inline constexpr Anchor center{{0.5, 0.5}};
inline constexpr Anchor right{{1, 0.5}};
inline constexpr Anchor bottomLeft{{0, 1}};
inline constexpr Anchor bottom{{0.5, 1}};
inline constexpr Anchor bottomRight{{1, 1}};
}  // namespace anchors

}  // namespace cw
