#pragma once

#include <memory>
#include <string_view>

#include "platform/Bitmap.h"

namespace cw {

/// The pictures of an Ogg Theora movie. Opening one only sorts its packets; nothing is decoded until it is asked for.
class VideoDecoder {
public:
    /// Throws a `Fault` for anything but a whole movie.
    explicit VideoDecoder(std::string_view fileBytes);
    ~VideoDecoder();

    int width() const;
    int height() const;
    /// At least 1.
    int frameCount() const;
    double frameMs() const;
    /// Whether the file holds a Vorbis track too.
    bool hasSound() const;

    /// Frames count from 0 and may be asked for in any order, though the next one is the cheapest.
    Bitmap decode(int frame);

private:
    struct Stream;
    std::unique_ptr<Stream> stream;
};

}  // namespace cw
