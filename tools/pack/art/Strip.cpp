/*
 * Turns an image's SVG into a single PNG of its trimmed frames, with the numbers needed to find
 * them again, and converts that to and from the bytes kept in the cache. render lays the frames'
 * pieces side by side first and pastes them afterwards, once the size of the whole is known.
 */
#include "pack/art/Strip.h"

#include <algorithm>
#include <sstream>

#include "core/Fault.h"
#include "pack/art/Lettering.h"
#include "pack/art/Svg.h"
#include "platform/ImageFile.h"

namespace cw::pack {

Strip Strip::render(const std::string& svg) {
    const std::vector<Surface> surfaces = renderFrames(fitLettering(svg));
    Strip strip{.imageWidth = surfaces.front().width(), .imageHeight = surfaces.front().height()};
    std::vector<Bitmap> pieces;
    int left = 0, top = 0;
    for (const Surface& surface : surfaces) {
        const StoredPart part = findStoredPart(surface);
        const Bitmap& piece = pieces.emplace_back(makeTexels(surface, part));
        // Three pieces of 1500 texels cannot share a row: the third would end at 4500, so it
        // starts a new row below the tallest piece so far. A single piece that is too wide is
        // refused after the loop.
        if (left + piece.width > maxTextureSide) {
            left = 0;
            top = strip.height;
        }
        // A frame's place is that of its first texel inside the border; pasting takes the border
        // off again.
        strip.frames.push_back({part, left + border, top + border});
        left += piece.width;
        strip.width = std::max(strip.width, left);
        strip.height = std::max(strip.height, top + piece.height);
    }
    require(std::max(strip.width, strip.height) <= maxTextureSide, "the image is too large for one texture");

    Bitmap texels(strip.width, strip.height);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        paste(pieces[i], texels, strip.frames[i].x - border, strip.frames[i].y - border);
    }
    strip.png = encodePng(texels);
    return strip;
}

// The header is one line of numbers, in the order in which toBytes writes them. Only the first
// newline separates it from the PNG, whose own bytes contain newlines too.
Strip Strip::fromBytes(const std::string& bytes) {
    const std::size_t headerEnd = bytes.find('\n');
    std::istringstream header(bytes.substr(0, headerEnd));
    Strip strip{.png = bytes.substr(headerEnd + 1)};
    header >> strip.imageWidth >> strip.imageHeight >> strip.width >> strip.height;
    for (Frame f; header >> f.part.x >> f.part.y >> f.part.width >> f.part.height >> f.x >> f.y;) {
        strip.frames.push_back(f);
    }
    // render always yields at least one frame, so none here means that the header could not be
    // read.
    require(!strip.frames.empty(), "its entry in the cache is damaged");
    return strip;
}

std::string Strip::toBytes() const {
    std::string header;
    const auto put = [&](std::initializer_list<int> numbers) {
        for (const int number : numbers) header += std::to_string(number) + " ";
    };
    put({imageWidth, imageHeight, width, height});
    for (const Frame& f : frames) put({f.part.x, f.part.y, f.part.width, f.part.height, f.x, f.y});
    return header + "\n" + png;
}

// Overwrites the target row by row without blending, clear texels included.
void paste(const Bitmap& piece, Bitmap& target, int left, int top) {
    for (int y = 0; y < piece.height; ++y) std::copy_n(&piece.at(0, y), piece.width, &target.at(left, top + y));
}

}  // namespace cw::pack
