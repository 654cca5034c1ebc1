/*
 * Loads one font file into two libraries, measures characters in ems and draws them as white
 * bitmaps with their shape in the alpha. Advances and kerning come from HarfBuzz in font units and
 * are divided by the units per em, so the pixel size that `rasterize` sets on the FreeType face
 * never touches them. `rasterize` renders a glyph, copies its coverage into a bitmap with a blank
 * margin and thickens it by stamping discs along its edge. Kerning is shaped once for a pair and
 * then remembered.
 */
#include "platform/FontFile.h"

#include <freetype/freetype.h>
#include <hb.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <unordered_map>

#include "core/Fault.h"

namespace cw {
namespace {

// White even where nothing is drawn, so that filtering across the edge blends alpha and brings in
// no dark fringe.
constexpr Pixel clearWhite{255, 255, 255, 0};
constexpr int opaque = 255;

// The deleter is a constant type that converts to the function pointer, so no pointer to it needs
// storing, and null handles are skipped.
template <class Pointer, auto destroy>
using Owned = std::unique_ptr<std::remove_pointer_t<Pointer>, std::integral_constant<decltype(destroy), destroy>>;

Bitmap withMargin(const FT_Bitmap& coverage, int margin) {
    const int width = static_cast<int>(coverage.width);
    const int height = static_cast<int>(coverage.rows);
    Bitmap result(width + 2 * margin, height + 2 * margin, clearWhite);
    for (int y = 0; y < height; ++y) {
        // Rows in FreeType's buffer lie `pitch` bytes apart, which may be more than the width.
        for (int x = 0; x < width; ++x) result.at(x + margin, y + margin).a = coverage.buffer[y * coverage.pitch + x];
    }
    return result;
}

// A covered pixel with at least one neighbour that is not fully opaque. It looks one pixel out on
// all four sides, so it must not be called on the bitmap's outermost pixels.
bool isOnEdge(const Bitmap& shape, int x, int y) {
    if (shape.at(x, y).a == 0) return false;
    return std::min({shape.at(x - 1, y).a, shape.at(x + 1, y).a, shape.at(x, y - 1).a, shape.at(x, y + 1).a}) < opaque;
}

/// Stamps a soft-edged disc on every pixel of the shape's edge. A partly covered pixel stamps a smaller disc, which
/// keeps the grown edge as smooth as the first. The shape has a blank margin of `reach` pixels.
Bitmap grown(const Bitmap& shape, double radius, int reach) {
    std::vector<int> disc;
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            // How far inside the radius each place lies, in 255ths of a pixel, negative beyond it.
            // With radius 2, a place 2.5 away holds -127; an opaque edge pixel adds 255 and leaves
            // 128 there, a soft rim.
            disc.push_back(static_cast<int>((radius - std::hypot(dx, dy)) * opaque));
        }
    }

    // Stamps go to a copy while the edge is read from `shape`; otherwise freshly grown pixels
    // would count as edge and grow again.
    Bitmap result = shape;
    const auto stamp = [&](int x, int y, int coverage) {
        const int* depth = disc.data();
        for (int dy = -reach; dy <= reach; ++dy) {
            Pixel* pixel = &result.at(x - reach, y + dy);
            for (int dx = -reach; dx <= reach; ++dx, ++pixel) {
                const int alpha = *depth++ + coverage;
                // The highest alpha wins where stamps overlap, so neighbouring discs do not add up
                // and the shape never gets thinner.
                if (alpha > pixel->a) pixel->a = static_cast<std::uint8_t>(alpha < opaque ? alpha : opaque);
            }
        }
    };
    // Skipping the margin loses nothing, as it is blank, and keeps each stamp of `reach` pixels
    // inside the bitmap.
    for (int y = reach; y < shape.height - reach; ++y) {
        for (int x = reach; x < shape.width - reach; ++x) {
            if (isOnEdge(shape, x, y)) stamp(x, y, shape.at(x, y).a);
        }
    }
    return result;
}

}  // namespace

/// FreeType draws the letters; HarfBuzz measures them, since FreeType cannot read a modern font's kerning.
struct FontFile::Face {
    // Declared first so that it is destroyed last: closing the library also frees its faces, and
    // `outlines` would then be freed twice.
    Owned<FT_Library, FT_Done_FreeType> library;
    Owned<FT_Face, FT_Done_Face> outlines;
    Owned<hb_font_t*, hb_font_destroy> measures;
    // Keyed by the ordered pair, left character in the high 32 bits. Zeros are kept too.
    std::unordered_map<std::uint64_t, double> kerningByPair;

    // Holds because a new HarfBuzz font is scaled to its units per em: 512 units in a font of 2048
    // are 0.25 ems.
    double toEms(hb_position_t fontUnits) const { return static_cast<double>(fontUnits) / outlines->units_per_EM; }
};

FontFile::FontFile(const std::string& path) : face(std::make_unique<Face>()) {
    FT_Library library = nullptr;
    require(FT_Init_FreeType(&library) == 0, "Cannot start the font library");
    face->library.reset(library);

    FT_Face outlines = nullptr;
    require(FT_New_Face(library, path.c_str(), 0, &outlines) == 0, "Cannot read the font " + path);
    face->outlines.reset(outlines);

    const Owned<hb_blob_t*, hb_blob_destroy> file(hb_blob_create_from_file(path.c_str()));
    // HarfBuzz counts references, so the font keeps the face and the file's bytes alive after
    // these two handles go.
    const Owned<hb_face_t*, hb_face_destroy> tables(hb_face_create(file.get(), 0));
    face->measures.reset(hb_font_create(tables.get()));
}

FontFile::~FontFile() = default;

// Index 0 is the glyph that stands for a missing character.
bool FontFile::has(char32_t character) const {
    return FT_Get_Char_Index(face->outlines.get(), character) != 0;
}

double FontFile::advance(char32_t character) const {
    const FT_UInt glyph = FT_Get_Char_Index(face->outlines.get(), character);
    return face->toEms(hb_font_get_glyph_h_advance(face->measures.get(), glyph));
}

double FontFile::kerning(char32_t left, char32_t right) {
    // The entry starts at 0, which stays as the remembered answer if shaping does not give two
    // glyphs.
    const auto [entry, isNew] = face->kerningByPair.try_emplace(std::uint64_t{left} << 32 | right, 0);
    if (!isNew) return entry->second;

    const std::uint32_t pair[] = {left, right};
    // A ligature would merge the two characters into one glyph, leaving no gap to measure.
    const hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
    const Owned<hb_buffer_t*, hb_buffer_destroy> buffer(hb_buffer_create());
    hb_buffer_add_utf32(buffer.get(), pair, std::size(pair), 0, std::size(pair));
    hb_buffer_guess_segment_properties(buffer.get());
    hb_shape(face->measures.get(), buffer.get(), &noLigatures, 1);

    unsigned count = 0;
    const hb_glyph_position_t* placed = hb_buffer_get_glyph_positions(buffer.get(), &count);
    // The distance from the first glyph to the second, less the plain advance. If the pair is
    // shaped to 0.55 ems and `left` alone advances 0.60, the result is -0.05.
    if (count == std::size(pair)) entry->second = face->toEms(placed[0].x_advance + placed[1].x_offset) - advance(left);
    return entry->second;
}

GlyphBitmap FontFile::rasterize(char32_t character, int pixelSize, double spread) {
    FT_Face outlines = face->outlines.get();
    if (FT_Set_Pixel_Sizes(outlines, 0, pixelSize) != 0) return {};
    // Embedded bitmaps are refused because they may pack several pixels into a byte, while
    // `withMargin` reads one byte of coverage a pixel.
    if (FT_Load_Char(outlines, character, FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};
    // The slot belongs to the face and is overwritten by the next load, so its pixels are copied
    // out below.
    const FT_GlyphSlotRec& drawn = *outlines->glyph;
    if (drawn.bitmap.width == 0 || drawn.bitmap.rows == 0) return {};

    // The spare pixel keeps the border blank, so filtering fades the edge out instead of cutting it.
    const double radius = std::max(spread, 0.0) * pixelSize;
    // A spread of 0.1 at 32 pixels gives a radius of 3.2 and a margin of 5.
    const int margin = static_cast<int>(std::ceil(radius)) + 1;
    Bitmap shape = withMargin(drawn.bitmap, margin);
    if (radius > 0) shape = grown(shape, radius, margin);
    // FreeType counts `bitmap_top` upwards from the baseline and `top` counts downwards, hence the
    // sign: 20 with a margin of 5 becomes -25.
    return {std::move(shape), drawn.bitmap_left - margin, -drawn.bitmap_top - margin};
}

}  // namespace cw
