/*
 * Converts a drawn frame into the texels that are stored. findStoredPart finds the rectangle that
 * has any ink; makeTexels scales it down by averaging areas, surrounds it with a border and gives
 * clear texels a colour that suits filtering. Averaging works on premultiplied colours, so clear
 * pixels add no colour, and Mix::toPixel returns to straight alpha at the end.
 */
#include "pack/art/Texels.h"

#include <algorithm>
#include <cmath>

#include "pack/art/Surface.h"

namespace cw::pack {
namespace {

/// A weighted sum of premultiplied colours.
struct Mix {
    void add(float red, float green, float blue, float alpha, float weight) {
        r += red * weight;
        g += green * weight;
        b += blue * weight;
        a += alpha * weight;
    }

    Pixel toPixel() const {
        // An alpha that would round to 0 becomes a clear pixel, which also keeps the divisions
        // below away from zero.
        if (a < 0.5f) return {};
        // Rounds to nearest: red 50 at alpha 100 gives 127.5 and is stored as 128. The limit
        // absorbs small excesses of the float sums.
        const auto byte = [](float value) { return static_cast<std::uint8_t>(std::min(value + 0.5f, 255.0f)); };
        return {byte(r * 255 / a), byte(g * 255 / a), byte(b * 255 / a), byte(a)};
    }

    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;
};

// A unit's part in one texel. The weights of a texel add up to 1, apart from rounding.
struct Share {
    int unit;
    float weight;
};

/// For each texel along one side, the units that it covers and by how much.
std::vector<std::vector<Share>> sharesAlong(int firstUnit, int units) {
    std::vector<std::vector<Share>> texels(texelsFor(units));
    // If 5 units went into 2 texels, the span would be 2.5: the first texel takes units 0 and 1
    // with weight 0.4 each and unit 2 with 0.2, and the second takes the other half of unit 2.
    const double span = static_cast<double>(units) / static_cast<double>(texels.size());
    for (int i = 0; i < std::ssize(texels); ++i) {
        const double from = i * span, to = from + span;
        // The second condition matters when rounding puts the end of the last texel just beyond
        // the last unit.
        for (int unit = static_cast<int>(from); unit < to && unit < units; ++unit) {
            const double covered = std::min(to, unit + 1.0) - std::max<double>(from, unit);
            texels[i].push_back({firstUnit + unit, static_cast<float>(covered / span)});
        }
    }
    return texels;
}

// Weighs columns and rows separately; a pixel's weight is the product of the two. The border stays
// clear here.
Bitmap scaleDown(const Surface& frame, const StoredPart& part) {
    const auto columns = sharesAlong(part.x, part.width), rows = sharesAlong(part.y, part.height);
    Bitmap texels(texelsFor(part.width) + 2 * border, texelsFor(part.height) + 2 * border);
    for (int y = 0; y < std::ssize(rows); ++y) {
        std::vector<Mix> mixes(columns.size());
        for (const Share& row : rows[y]) {
            const std::uint32_t* source = frame.row(row.unit);
            for (std::size_t x = 0; x < columns.size(); ++x) {
                for (const Share& column : columns[x]) {
                    const std::uint32_t argb = source[column.unit];
                    mixes[x].add(argb >> 16 & 0xff, argb >> 8 & 0xff, argb & 0xff, argb >> 24,
                                 row.weight * column.weight);
                }
            }
        }
        std::ranges::transform(mixes, &texels.at(border, border + y), &Mix::toPixel);
    }
    return texels;
}

// Where the part touches the frame's edge, the border repeats the outermost texels, so that
// filtering does not fade that edge. On other sides the border stays clear.
void repeatReachedEdges(Bitmap& texels, const Surface& frame, const StoredPart& part) {
    const int right = texels.width - 1, bottom = texels.height - 1;
    const bool reachesRight = part.x + part.width == frame.width();
    const bool reachesBottom = part.y + part.height == frame.height();
    for (int y = 0; y <= bottom; ++y) {
        if (part.x == 0) texels.at(0, y) = texels.at(1, y);
        if (reachesRight) texels.at(right, y) = texels.at(right - 1, y);
    }
    // Runs over the full width after the columns are done, so the corners are filled from texels
    // that were already repeated.
    for (int x = 0; x <= right; ++x) {
        if (part.y == 0) texels.at(x, 0) = texels.at(x, 1);
        if (reachesBottom) texels.at(x, bottom) = texels.at(x, bottom - 1);
    }
}

// Looks at the texel and its neighbours, fewer at the bitmap's edge. If all of them are clear, the
// texel itself is returned and its colour stays.
const Pixel* strongestNeighbour(const Bitmap& texels, int x, int y) {
    const Pixel* strongest = &texels.at(x, y);
    for (int row = std::max(y - 1, 0); row <= std::min(y + 1, texels.height - 1); ++row) {
        for (int column = std::max(x - 1, 0); column <= std::min(x + 1, texels.width - 1); ++column) {
            if (texels.at(column, row).a > strongest->a) strongest = &texels.at(column, row);
        }
    }
    return strongest;
}

// Filtering mixes in the colour of clear texels too. Left black, they would draw a dark fringe.
void bleedColours(Bitmap& texels) {
    for (int y = 0; y < texels.height; ++y) {
        for (int x = 0; x < texels.width; ++x) {
            if (texels.at(x, y).a != 0) continue;
            texels.at(x, y) = *strongestNeighbour(texels, x, y);
            // Only the colour is wanted. With its alpha left at 0, the texel stays invisible and
            // is no source for the next ones, so colours spread by just one texel.
            texels.at(x, y).a = 0;
        }
    }
}

}  // namespace

// Ink in columns 3 to 7 and rows 2 to 4 gives {3, 2, 5, 3}. A blank frame gives a default
// StoredPart.
StoredPart findStoredPart(const Surface& frame) {
    const int width = frame.width();
    int left = width, right = -1, top = -1, bottom = -1;
    for (int y = 0; y < frame.height(); ++y) {
        const std::uint32_t* row = frame.row(y);
        int first = 0, last = width - 1;
        while (first < width && row[first] == 0) ++first;
        // Past this point the row has a pixel that is not clear, so the search from the right
        // needs no bound.
        if (first == width) continue;
        while (row[last] == 0) --last;
        left = std::min(left, first);
        right = std::max(right, last);
        if (top < 0) top = y;
        bottom = y;
    }
    return top < 0 ? StoredPart() : StoredPart{left, top, right - left + 1, bottom - top + 1};
}

Bitmap makeTexels(const Surface& frame, const StoredPart& part) {
    Bitmap texels = scaleDown(frame, part);
    // Edges are repeated before colours bleed, because bleeding must see which border texels are
    // still clear.
    repeatReachedEdges(texels, frame, part);
    bleedColours(texels);
    return texels;
}

}  // namespace cw::pack
