#pragma once

#include <vector>

#include "core/Geometry.h"
#include "core/Handle.h"

namespace cw {

class GameNode;
class MinigameNode;
class Sprite;

/// Pops a check mark up over something that is done.
Sprite& popCheckMark(GameNode& parent, Vec2 at);

/// A row of boxes in a game's top left corner, one for each thing to be found.
class CheckBoxRow {
public:
    /// A row without boxes.
    CheckBoxRow() = default;
    CheckBoxRow(MinigameNode& owner, int count);

    /// Ticks the leftmost empty box, if there is one.
    void tickNext();

private:
    MinigameNode* game = nullptr;
    std::vector<Handle<Sprite>> boxes;
    std::size_t ticked = 0;
};

}  // namespace cw
