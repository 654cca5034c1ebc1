#pragma once

#include "pack/Hash.h"
#include "pack/art/Sheet.h"
#include "pack/art/Strip.h"

namespace cw::pack {

/// An image on its way from a sheet into a texture and a manifest.
struct PackedImage {
    const SheetImage* source = nullptr;
    /// The compiled manifest lists the image too.
    bool mixedLoc = false;
    /// Of all that the strip is made from.
    Hash key;
    Strip strip;
    /// Which of its section's textures holds the strip, and where.
    int page = 0;
    int x = 0;
    int y = 0;
};

}  // namespace cw::pack
