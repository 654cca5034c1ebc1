#pragma once

#include <vector>

#include "pack/art/Sheet.h"

namespace cw::pack {

/// Writes the textures and the manifests. A section's pages are textures/<section>/<page>.png; an image of a language
/// pack has a texture of its own, at its `file` inside the pack's folder.
void packArt(Build& build, const std::vector<SheetImage>& images);

}  // namespace cw::pack
