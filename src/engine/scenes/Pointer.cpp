/*
 * Turns pointer events into calls on nodes: a press picks a node, which then gets the moves and
 * the release wherever they happen, while moves without a press only change what is hovered.
 */
#include "engine/scenes/Pointer.h"

#include <utility>

namespace cw {

void Pointer::press(GameNode& scene, Vec2 at) {
    cancel();
    lastPosition = at;
    down = true;
    scene.notePress(at);
    holder = scene.pick(at);
    if (holder) holder->onPointerDown(at);
}

void Pointer::move(GameNode& scene, Vec2 to) {
    lastPosition = to;
    if (!down) {
        hover(scene.pick(to));
    } else if (holder) {
        holder->onPointerMove(to);
    }
}

void Pointer::release(Vec2 at) {
    lastPosition = at;
    down = false;
    // The holder is let go before the call, so a handler that cancels the pointer, as opening a
    // modal dialog does, sends this node no cancel as well.
    if (const auto node = std::exchange(holder, nullptr)) node->onPointerUp(at);
}

void Pointer::cancel() {
    down = false;
    hover(nullptr);
    if (const auto node = std::exchange(holder, nullptr)) node->onPointerCancel();
}

void Pointer::hover(GameNode* node) {
    if (hovered == node) return;
    if (const auto left = std::exchange(hovered, node)) left->onHover(false);
    if (hovered) hovered->onHover(true);
}

}  // namespace cw
