#pragma once

#include "engine/nodes/GameNode.h"

namespace cw {

/// The mouse or the finger, in screen units. The node that takes a press keeps the pointer until it is released.
class Pointer {
public:
    void press(GameNode& scene, Vec2 at);
    void move(GameNode& scene, Vec2 to);
    void release(Vec2 at);
    /// Ends the current press without a click.
    void cancel();

    Vec2 position() const { return lastPosition; }
    bool isDown() const { return down; }
    /// What took the current press, if anything did.
    GameNode* holding() const { return holder.get(); }

private:
    void hover(GameNode* node);

    Vec2 lastPosition;
    bool down = false;
    Handle<GameNode> holder;
    Handle<GameNode> hovered;
};

}  // namespace cw
