#pragma once

#include <string>
#include <vector>

#include "pack/art/Texels.h"

namespace cw::pack {

/// The longest side that a texture may have.
inline constexpr int maxTextureSide = 4096;

/// An image's frames, trimmed, scaled and laid in a row: the piece that is placed on a texture page. A row that no
/// texture could hold is wrapped.
struct Strip {
    struct Frame {
        StoredPart part;
        /// Of the frame's first texel, within the strip.
        int x = 0;
        int y = 0;
    };

    static Strip render(const std::string& svg);
    /// The form that the cache keeps.
    static Strip fromBytes(const std::string& bytes);
    std::string toBytes() const;

    /// In units.
    int imageWidth = 0;
    int imageHeight = 0;
    /// In texels, borders included.
    int width = 0;
    int height = 0;
    std::vector<Frame> frames;
    std::string png;
};

/// Copies all of `piece` into `target`, where it must fit.
void paste(const Bitmap& piece, Bitmap& target, int left, int top);

}  // namespace cw::pack
