/*
 * Packs glyph pictures into shared page textures, left to right in rows, and remembers by key
 * where each one landed. `find` gives null for a key that `add` has not stored yet. Only the last
 * page is still being filled.
 */
#include "engine/text/GlyphAtlas.h"

#include "platform/FontFile.h"
#include "platform/Window.h"

namespace cw {
namespace {

constexpr int pageSize = 1024;

Rect scaledDown(int x, int y, const Bitmap& bitmap, double divisor) {
    return {x / divisor, y / divisor, bitmap.width / divisor, bitmap.height / divisor};
}

}  // namespace

GlyphAtlas::GlyphAtlas(Window& target) : window(target) {}

GlyphAtlas::~GlyphAtlas() = default;

const Glyph* GlyphAtlas::find(const Key& key) const {
    const auto found = glyphs.find(key);
    return found == glyphs.end() ? nullptr : &found->second;
}

const Glyph& GlyphAtlas::add(const Key& key, const GlyphBitmap& picture) {
    const Bitmap& bitmap = picture.bitmap;
    // The entry is made before the bitmap is examined, so a blank is remembered too and `find`
    // returns it with a null texture.
    Glyph& glyph = glyphs[key];
    if (bitmap.pixels.empty() || bitmap.width > pageSize || bitmap.height > pageSize) return glyph;

    makeRoom(bitmap.width, bitmap.height);
    pages.back()->update(bitmap, penX, rowTop);
    glyph = {.texture = pages.back().get(),
             .uv = scaledDown(penX, rowTop, bitmap, pageSize),
             .area = scaledDown(picture.left, picture.top, bitmap, key.pixelSize)};
    penX += bitmap.width;
    rowHeight = std::max(rowHeight, bitmap.height);
    return glyph;
}

void GlyphAtlas::makeRoom(int width, int height) {
    // With the pen at 1000, a picture 40 wide would end at 1040, so it starts the next row.
    if (penX + width > pageSize) {
        rowTop += rowHeight;
        penX = rowHeight = 0;
    }
    if (pages.empty() || rowTop + height > pageSize) {
        pages.push_back(window.createTexture(Bitmap(pageSize, pageSize, {255, 255, 255, 0})));
        penX = rowTop = rowHeight = 0;
    }
}

void GlyphAtlas::trim() {
    if (pages.size() <= maxPageCount) return;
    // Glyphs point into the pages, so both are dropped together.
    glyphs.clear();
    pages.clear();
}

}  // namespace cw
