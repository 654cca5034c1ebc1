#pragma once

#include <functional>

#include "pack/movies/OggPages.h"
#include "platform/Bitmap.h"

namespace cw::pack {

struct VideoFormat {
    int width = 0;
    int height = 0;
    int framesPerSecond = 0;
    int frameCount = 0;
};

/// Asks for each frame in turn, and gives the pages of their Theora stream.
std::vector<OggPage> encodeTheora(const VideoFormat& format, const std::function<Bitmap(int frame)>& pictureOf);

}  // namespace cw::pack
