#pragma once

#include "engine/nodes/Sprite.h"

namespace cw {

/// Adds a sprite whose image is drawn at twice its size in units, so that it stays sharp when it is shown enlarged.
inline Sprite& addFineSprite(GameNode& parent, std::string_view imageId, Vec2 at = {}, Anchor anchor = {}) {
    Sprite& sprite = parent.addSprite(imageId, at, anchor);
    sprite.setSize(sprite.size() / 2);
    return sprite;
}

}  // namespace cw
