#pragma once

#include <array>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/text/GlyphAtlas.h"

namespace cw {

class Engine;
class FontFile;

/// The game's typeface: the main font, its Cyrillic from a face of its own, and behind it the Japanese and Korean
/// ones; each is opened only when a character calls for it. Lengths are in ems.
class Fonts {
public:
    explicit Fonts(Engine& owner);
    ~Fonts();

    double advance(char32_t character);
    double kerning(char32_t left, char32_t right);
    /// The characters of a text that no font can draw, each once.
    std::u32string missingGlyphs(std::string_view text);

    /// A picture of the character that is sharp at `pixelSize` pixels to the em, grown on all sides by `spread`.
    const Glyph& glyph(char32_t character, double pixelSize, double spread);
    /// Call between frames. It lets the atlas start afresh once it has grown too large.
    void trim() { atlas.trim(); }
    const GlyphAtlas& glyphAtlas() const { return atlas; }

private:
    static constexpr std::size_t fontCount = 4;

    struct Source {
        std::size_t font = 0;
        double advance = 0;
        bool isMissing = false;
    };

    const Source& sourceOf(char32_t character);
    FontFile& open(std::size_t font);

    Engine& engine;
    std::array<std::unique_ptr<FontFile>, fontCount> files;
    std::unordered_map<char32_t, Source> sources;
    GlyphAtlas atlas;
};

}  // namespace cw
