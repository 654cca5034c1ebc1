#pragma once

#include <optional>
#include <vector>

#include "core/Geometry.h"
#include "core/Handle.h"

namespace cw {

class GameNode;

/// Glowing circles that come and go in a game, each good for one tap.
class TapTargets {
public:
    /// Without `stayMs` it stays until it is dismissed.
    GameNode& show(GameNode& game, Vec2 at, std::optional<double> stayMs);
    /// It shrinks away, and cannot be tapped any more.
    void dismiss(GameNode& target);

    /// Those that can be tapped, oldest first.
    std::vector<GameNode*> open() const;
    /// The nearest that is less than `radius` away, the older of two alike; null when there is none.
    GameNode* nearest(Vec2 at, double radius) const;

private:
    std::vector<Handle<GameNode>> targets;
};

/// Flashes a cross where a tap has missed.
void showMissCross(GameNode& game, Vec2 at);

}  // namespace cw
