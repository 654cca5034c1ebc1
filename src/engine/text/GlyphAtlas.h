#pragma once

#include <compare>
#include <map>
#include <memory>
#include <vector>

#include "core/Geometry.h"

namespace cw {

class Texture;
class Window;
struct GlyphBitmap;

struct Glyph {
    /// Null for a blank.
    const Texture* texture = nullptr;
    Rect uv;
    /// In ems, from the pen's place on the baseline.
    Rect area;
};

/// The textures that all labels share. Glyphs are added in rows as they are first drawn.
class GlyphAtlas {
public:
    /// More pages than this last only until the end of the frame.
    static constexpr std::size_t maxPageCount = 8;

    struct Key {
        char32_t character;
        int pixelSize;
        /// In thousandths of an em.
        int spread;

        auto operator<=>(const Key&) const = default;
    };

    explicit GlyphAtlas(Window& target);
    ~GlyphAtlas();

    const Glyph* find(const Key& key) const;
    const Glyph& add(const Key& key, const GlyphBitmap& picture);
    /// Forgets every glyph if there are too many pages. No frame may still refer to them.
    void trim();
    std::size_t pageCount() const { return pages.size(); }

private:
    void makeRoom(int width, int height);

    Window& window;
    std::vector<std::unique_ptr<Texture>> pages;
    std::map<Key, Glyph> glyphs;
    int penX = 0;
    int rowTop = 0;
    int rowHeight = 0;
};

}  // namespace cw
