#pragma once

#include <string>
#include <vector>

#include "core/Geometry.h"
#include "pack/art/Surface.h"

namespace cw::pack {

/// Draws each frame of an image at `scale` pixels to a unit.
std::vector<Surface> renderFrames(const std::string& svg, double scale = 1);
/// The image's width and height in units.
Vec2 sizeOf(const std::string& svg);
/// The size of what the element with this id draws, outline included, before the transforms of its ancestors.
Vec2 inkSize(const std::string& svg, const std::string& id);

}  // namespace cw::pack
