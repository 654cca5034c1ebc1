#pragma once

#include <optional>
#include <string>

#include "core/Geometry.h"

namespace cw {

class BaseLevel;
class SpriteExt;

Vec2 centerInRoom(const SpriteExt& sprite);
/// Lets a picture fly in an arc between two points of the room, above everything in it. Returns the ms it takes, by
/// default `globalThrowDuration`.
double throwCopy(BaseLevel& level, const std::string& imageId, Vec2 from, Vec2 to, std::optional<double> ms = {});

}  // namespace cw
