#pragma once

#include <memory>
#include <string>

#include "platform/Bitmap.h"

namespace cw {

/// A character in white; its shape is in the alpha.
struct GlyphBitmap {
    Bitmap bitmap;
    /// The top left corner, in pixels from the pen's place on the baseline.
    int left = 0;
    int top = 0;
};

/// A TrueType font. Its measures are in ems and unhinted, so they hold at every size.
class FontFile {
public:
    /// Throws a `Fault` when the file is missing or no font.
    explicit FontFile(const std::string& path);
    ~FontFile();

    bool has(char32_t character) const;
    double advance(char32_t character) const;
    /// What to add to the advance of `left` when `right` follows it.
    double kerning(char32_t left, char32_t right);
    /// The shape is grown by `spread` ems on all sides, with round corners. A blank gives an empty bitmap.
    GlyphBitmap rasterize(char32_t character, int pixelSize, double spread);

private:
    struct Face;
    std::unique_ptr<Face> face;
};

}  // namespace cw
