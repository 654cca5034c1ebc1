/*
 * Finds sprite centres in room coordinates and sends short-lived picture copies flying between two
 * such points.
 */
#include "game/objects/Throw.h"

#include "core/Convert.h"
#include "engine/Engine.h"
#include "game/level/BaseLevel.h"
#include "game/objects/SpriteExt.h"

namespace cw {

Vec2 centerInRoom(const SpriteExt& sprite) {
    return sprite.level().toRoom(sprite, sprite.localBounds().center());
}

double throwCopy(BaseLevel& level, const std::string& imageId, Vec2 from, Vec2 to, std::optional<double> ms) {
    const double duration = ms.value_or(fieldOf<double>(level.engine().globals, "globalThrowDuration"));
    // With no time to fly, no sprite is made, and the caller gets 0 as the time to wait.
    if (duration <= 0) return 0;
    Sprite& copy = level.topLayer().addSprite(imageId, from, anchors::center);
    // `remove` disposes of the copy, so no caller has to keep track of it.
    copy.animate({{.jump = Jump{level.topLayer(), to}, .duration = duration, .remove = true}});
    return duration;
}

}  // namespace cw
