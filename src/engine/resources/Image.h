#pragma once

#include <string>
#include <vector>

#include "core/Geometry.h"

namespace cw {

class Texture;
struct Bitmap;

/// Where frames have their pixels. A packed page loads when it is first drawn.
class TextureSource {
public:
    virtual ~TextureSource() = default;
    virtual const Texture& texture() = 0;
    /// Told that the texture will soon be asked for; a source that reads a file may start on it.
    virtual void prefetch() {}
    /// Whether the texel at a point, given in fractions of the texture, is at least half opaque.
    virtual bool isOpaqueAt(Vec2 /*uv*/) { return true; }
};

struct ImageFrame {
    TextureSource* source = nullptr;
    /// The stored part, in units from the image's top left corner. The rest of the image is blank.
    Rect area;
    /// The same part as fractions of the texture.
    Rect uv;
    /// The size of that part in texels, for a frame that has a border of one texel round it.
    Vec2 texels;
};

struct Image {
    /// The number wraps.
    const ImageFrame& frame(int number) const {
        const int count = static_cast<int>(frames.size());
        return frames[(number % count + count) % count];
    }

    /// With its section, as in "shadow:characters".
    std::string id;
    /// In units.
    Vec2 size;
    /// Never empty.
    std::vector<ImageFrame> frames;
};

}  // namespace cw
