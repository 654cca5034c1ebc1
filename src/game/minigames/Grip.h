#pragma once

#include <optional>

#include "core/Geometry.h"

namespace cw {

/// The player's hold on a piece that is being dragged. The piece keeps its distance from the pointer, so that it does
/// not jump when it is picked up.
class Grip {
public:
    void hold(Vec2 piecePosition, Vec2 touch) { start = {piecePosition, touch}; }
    void release() { start.reset(); }
    bool isHeld() const { return start.has_value(); }

    // These need a hold.

    /// How far the pointer has come since it took hold.
    Vec2 travel(Vec2 touch) const { return touch - start.value().touch; }
    /// Where the piece belongs now.
    Vec2 follow(Vec2 touch) const { return start.value().piece + travel(touch); }

private:
    struct Start {
        Vec2 piece;
        Vec2 touch;
    };

    std::optional<Start> start;
};

}  // namespace cw
