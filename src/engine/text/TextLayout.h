#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Geometry.h"

namespace cw {

class Fonts;

/// The room that a text is given. All lengths are in units.
struct TextLimits {
    /// The height of the em square.
    double size = 40;
    std::optional<double> maxWidth;
    std::optional<double> maxHeight;
    std::optional<int> maxLineCount;
    /// From one baseline to the next; never so little that lines touch.
    std::optional<double> lineHeight;
    bool wraps = false;
    /// The pack whose language's rules break the lines.
    std::string language;

    bool operator==(const TextLimits&) const = default;
};

/// A text broken into lines and shrunk as far as its limits demand. It does not depend on the window.
struct TextLayout {
    struct Letter {
        char32_t character;
        /// From the start of its line.
        double x;
    };
    struct Line {
        std::vector<Letter> letters;
        double width = 0;
        /// From the top of the text.
        double baseline = 0;
    };

    static TextLayout of(std::string_view text, const TextLimits& limits, Fonts& fonts);

    std::vector<Line> lines;
    Vec2 extent;
    /// The size after shrinking.
    double size = 0;
};

}  // namespace cw
