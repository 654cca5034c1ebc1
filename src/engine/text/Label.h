#pragma once

#include <array>

#include "engine/nodes/GameNode.h"
#include "engine/text/TextLayout.h"

namespace cw {

/// A text. Its box is as large as its lines, unless a size is set. A text that does not fit its limits is shrunk.
/// The usual looks are styles of script/Setups, named by `setup`.
class Label : public GameNode {
public:
    enum class Align { Left, Center, Right };
    enum class WrapStyle { None, Word };

    /// One of the copies of the text that are drawn over each other. Lengths are in ems.
    struct Layer {
        Color color;
        double alpha = 1;
        /// How far it reaches beyond the letters.
        double spread = 0;
        Vec2 offset;
    };

    static void describe(ClassInfo<Label>& info);
    void init(const Table& desc) override;

    /// UTF-8; "\n" starts a new line.
    void setText(std::string newText);
    /// Shows the text of a key, in whichever language is active.
    void setTextId(std::string_view key);
    const std::string& text() const;
    const std::string& textId() const { return textKey; }

    const TextLayout& textLayout() const;
    /// Whether the text had to shrink too far to be read comfortably.
    bool overflows() const;
    std::u32string missingGlyphs() const;

    /// The height of the em square, in units. In data, the number of a `font` such as "main:fonts@40" stands in for it.
    double textSize = 40;
    /// In per cent of `textSize`.
    double textScale = 100;
    std::optional<double> maxWidth;
    std::optional<double> maxHeight;
    std::optional<int> maxLineCount;
    /// In units, from one baseline to the next.
    std::optional<double> lineHeight;
    WrapStyle wrapStyle = WrapStyle::None;
    /// Of the lines within the box. Where absent, it follows the anchor.
    std::optional<Align> align;

    /// From front to back. Data knows them by number: `color0` and `alpha0` to `color3` and `alpha3`.
    Layer letters;
    Layer outline{.color = Color::hex(0x4a3550), .spread = 0.11};
    Layer shadow{.color = Color::hex(0x4a3550), .alpha = 0, .offset = {0, 0.07}};
    Layer halo{.alpha = 0, .spread = 0.2};

protected:
    Vec2 contentSize() const override;
    void draw(Canvas& canvas) const override;
    bool paintsAt(Vec2 local) const override { return localBounds().contains(local); }

private:
    TextLimits limits() const;
    void drawLayer(Canvas& canvas, const Layer& look) const;

    std::string textKey;
    bool isBuilt = false;

    // What was last looked up and laid out.
    mutable std::string shownText;
    mutable std::optional<int> shownRevision;
    mutable std::optional<TextLimits> cachedLimits;
    mutable TextLayout cachedLayout;
};

constexpr auto enumNames(Label::Align) {
    return std::array{"left", "center", "right"};
}

constexpr auto enumNames(Label::WrapStyle) {
    return std::array{"none", "word"};
}

}  // namespace cw
