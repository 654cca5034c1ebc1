#include "engine/text/Fonts.h"

#include <algorithm>

#include "core/Utf8.h"
#include "engine/Engine.h"
#include "platform/FontFile.h"

namespace cw {
namespace {

struct FontRecord {
    const char* path;
    /// Ems added to each side of a stroke, so that the fonts match in weight and stay solid when small.
    double extraWeight;
    /// The characters that the font is asked for; those outside go on to the next font.
    char32_t first = 0;
    char32_t last = 0x10ffff;
};

/// The main font's Cyrillic letters are stylised past easy reading (its т is shaped like an m), so Cyrillic comes
/// from a plainer geometric face.
constexpr std::array<FontRecord, 4> fontRecords{{
    {"fonts/cyrillic.ttf", 0.0, 0x400, 0x52f},
    {"fonts/main.ttf", 0.007},
    {"fonts/japanese.ttf", 0.009},
    {"fonts/korean.ttf", 0.006},
}};
constexpr std::size_t mainFont = 1;

constexpr double smallestRaster = 16;
constexpr double largestRaster = 256;
constexpr double rasterSizesPerDoubling = 3;
/// Small text is drawn from larger pictures, which keeps it sharp wherever it falls between the pixels.
constexpr double oversampling = 1.5;
constexpr double oversampledUpTo = 80;

/// One of a few sizes, so that a label that grows or shrinks does not flood the atlas.
int rasterSizeFor(double pixelSize) {
    const double wanted = std::clamp(std::max(pixelSize, std::min(pixelSize * oversampling, oversampledUpTo)),
                                     smallestRaster, largestRaster);
    const double step = std::ceil(std::log2(wanted) * rasterSizesPerDoubling);
    return static_cast<int>(std::lround(std::exp2(step / rasterSizesPerDoubling)));
}

/// Controls, the soft hyphen, zero-width spaces and joiners, and the byte order mark.
bool isInvisible(char32_t character) {
    return character < U' ' || character == 0xad || (character >= 0x200b && character <= 0x200d) ||
           character == 0x2060 || character == 0xfeff;
}

char32_t drawnAs(char32_t character) {
    const bool isUnbreakableSpace = character == 0xa0 || character == 0x202f;
    return isUnbreakableSpace ? U' ' : character;
}

}  // namespace

Fonts::Fonts(Engine& owner) : engine(owner), atlas(owner.window()) {}

Fonts::~Fonts() = default;

double Fonts::advance(char32_t character) {
    return sourceOf(character).advance;
}

double Fonts::kerning(char32_t left, char32_t right) {
    const std::size_t font = sourceOf(left).font;
    if (font != sourceOf(right).font || isInvisible(left) || isInvisible(right)) return 0;
    return open(font).kerning(drawnAs(left), drawnAs(right));
}

std::u32string Fonts::missingGlyphs(std::string_view text) {
    std::u32string missing;
    for (const char32_t character : decodeUtf8(text)) {
        if (sourceOf(character).isMissing && missing.find(character) == missing.npos) missing += character;
    }
    return missing;
}

const Glyph& Fonts::glyph(char32_t character, double pixelSize, double spread) {
    const GlyphAtlas::Key key{character, rasterSizeFor(pixelSize), static_cast<int>(std::lround(spread * 1000))};
    if (const Glyph* known = atlas.find(key)) return *known;
    if (isInvisible(character)) return atlas.add(key, {});

    const std::size_t font = sourceOf(character).font;
    return atlas.add(key,
                     open(font).rasterize(drawnAs(character), key.pixelSize, spread + fontRecords[font].extraWeight));
}

const Fonts::Source& Fonts::sourceOf(char32_t character) {
    if (const auto known = sources.find(character); known != sources.end()) return known->second;
    if (isInvisible(character)) return sources[character];

    const char32_t drawn = drawnAs(character);
    for (std::size_t font = 0; font < fontCount; ++font) {
        const FontRecord& record = fontRecords[font];
        if (drawn < record.first || drawn > record.last) continue;
        if (open(font).has(drawn)) return sources[character] = {font, open(font).advance(drawn)};
    }
    return sources[character] = {.font = mainFont, .advance = open(mainFont).advance(drawn), .isMissing = true};
}

FontFile& Fonts::open(std::size_t font) {
    if (!files[font]) files[font] = std::make_unique<FontFile>(engine.options.dataDir + "/" + fontRecords[font].path);
    return *files[font];
}

}  // namespace cw
