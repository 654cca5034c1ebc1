#pragma once

#include "platform/Bitmap.h"

namespace cw::pack {

class Surface;

/// The art is drawn for a screen 1536 units high, and the textures are made for one 700 pixels high.
inline constexpr int screenUnits = 1536;
inline constexpr int builtForHeight = 700;
/// The texels round each frame that keep filtering from reaching its neighbours.
inline constexpr int border = 1;

constexpr int texelsFor(int units) {
    return (units * builtForHeight + screenUnits - 1) / screenUnits;
}

/// The part of a frame that is kept, in units.
struct StoredPart {
    int x = 0;
    int y = 0;
    int width = 1;
    int height = 1;

    bool operator==(const StoredPart&) const = default;
};

/// The smallest rectangle that holds all that is drawn. A blank frame keeps one unit.
StoredPart findStoredPart(const Surface& frame);

/// The stored part at texture scale, with its border. Where the drawing reaches the frame's edge the border repeats
/// it, so that pieces laid side by side show no seam; elsewhere the border is clear.
Bitmap makeTexels(const Surface& frame, const StoredPart& part);

}  // namespace cw::pack
