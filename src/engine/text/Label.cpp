/*
 * Turns a literal text or a text key into positioned glyphs. `text` resolves the key, `textLayout`
 * breaks and shrinks the result to the current limits, and `drawLayer` paints that layout once for
 * each visible layer. The first two refill mutable caches from const methods, so a change takes
 * effect when the text is next read or laid out. Until `init` sets `isBuilt`, neither asks the
 * engine for anything.
 */
#include "engine/text/Label.h"

#include <charconv>

#include "core/ClassInfo.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/text/Fonts.h"
#include "engine/text/Texts.h"

namespace cw {
namespace {

/// The share of its size below which a shrunk text counts as overflowing.
constexpr double smallestComfortableShare = 0.6;

double sizeOfFont(std::string_view font) {
    int size = 0;
    // Without an '@', `find` gives npos, and adding 1 wraps to 0, so the whole name is parsed:
    // "40" gives 40, while "main:fonts" leaves 0 and fails the check below.
    const std::string_view digits = font.substr(font.find('@') + 1);
    std::from_chars(digits.data(), digits.data() + digits.size(), size);
    require(size > 0, "A font is named with its size, as in \"main:fonts@40\"");
    return size;
}

void describeLayer(ClassInfo<Label>& info, const std::string& number, Label::Layer Label::*layer) {
    info.field("color" + number, layer, &Label::Layer::color);
    info.field("alpha" + number, layer, &Label::Layer::alpha);
    info.field("spread" + number, layer, &Label::Layer::spread);
    info.field("offset" + number, layer, &Label::Layer::offset);
}

}  // namespace

void Label::describe(ClassInfo<Label>& info) {
    info.property(
        "text", [](const Label& self) { return Value(self.text()); },
        [](Label& self, const Value& value) { self.setText(value.isAbsent() ? "" : value.toString()); });
    info.property("textId", &Label::textId, &Label::setTextId);
    info.field("textSize", &Label::textSize);
    info.field("textScale", &Label::textScale);
    info.field("maxWidth", &Label::maxWidth);
    info.field("maxHeight", &Label::maxHeight);
    info.field("maxLineCount", &Label::maxLineCount);
    info.field("lineHeight", &Label::lineHeight);
    info.field("wrapStyle", &Label::wrapStyle);
    info.field("align", &Label::align);
    describeLayer(info, "0", &Label::letters);
    describeLayer(info, "1", &Label::outline);
    describeLayer(info, "2", &Label::shadow);
    describeLayer(info, "3", &Label::halo);
}

void Label::init(const Table& desc) {
    // An explicit `textSize` wins over the number in the font's name.
    if (desc.has("font") && !desc.has("textSize")) textSize = sizeOfFont(desc["font"].string());
    isBuilt = true;
    // A missing key is reported now, whether or not the label is ever drawn.
    text();
    GameNode::init(desc);
}

void Label::setText(std::string newText) {
    // Cleared even when the text is unchanged, or the next change of revision would replace the
    // literal with the key's text.
    textKey.clear();
    if (newText == shownText) return;
    shownText = std::move(newText);
    cachedLimits.reset();
}

void Label::setTextId(std::string_view key) {
    if (key == textKey) return;
    if (key.empty()) return setText("");
    textKey = key;
    // The revision may be the same as for the old key, so it is forgotten to force a new lookup.
    shownRevision.reset();
    text();
}

const std::string& Label::text() const {
    if (isBuilt && !textKey.empty() && shownRevision != engine().texts().revision()) {
        shownText = engine().texts().getText(textKey);
        shownRevision = engine().texts().revision();
        cachedLimits.reset();
    }
    return shownText;
}

TextLimits Label::limits() const {
    return {textSize * textScale / 100,
            maxWidth,
            maxHeight,
            maxLineCount,
            lineHeight,
            wrapStyle == WrapStyle::Word,
            isBuilt ? engine().texts().language() : ""};
}

const TextLayout& Label::textLayout() const {
    // Must run before the comparison, because a new lookup resets `cachedLimits`.
    const std::string& current = text();
    // The limits are compared by value because their fields are public and can change without a
    // setter being called.
    if (const TextLimits wanted = limits(); isBuilt && cachedLimits != wanted) {
        cachedLayout = TextLayout::of(current, wanted, engine().fonts());
        cachedLimits = wanted;
    }
    return cachedLayout;
}

bool Label::overflows() const {
    const TextLayout& laidOut = textLayout();
    // A text of size 40 overflows once it is laid out below 24. The line count is tested as well,
    // since a layout can end with more lines than allowed.
    return laidOut.size < limits().size * smallestComfortableShare ||
           (maxLineCount && std::ssize(laidOut.lines) > *maxLineCount);
}

std::u32string Label::missingGlyphs() const {
    return engine().fonts().missingGlyphs(text());
}

Vec2 Label::contentSize() const {
    return textLayout().extent;
}

void Label::draw(Canvas& canvas) const {
    // Later layers cover earlier ones, so the letters come last.
    for (const Layer* look : {&halo, &shadow, &outline, &letters}) {
        if (look->alpha > 0) drawLayer(canvas, *look);
    }
}

void Label::drawLayer(Canvas& canvas, const Layer& look) const {
    const TextLayout& laidOut = textLayout();
    const double em = laidOut.size;
    const double pixelSize = em * canvas.pixelScale();
    // Written as a negation so that NaN is turned away too.
    if (!(pixelSize >= 1)) return;

    const Rect box = localBounds();
    // The text is centred vertically in the box, then shifted by the layer's offset: 0.07 at size
    // 40 is 2.8 units.
    const Vec2 origin = Vec2{box.x, box.center().y - laidOut.extent.y / 2} + look.offset * em;
    const double alignment = align ? static_cast<int>(*align) / 2.0 : anchor.fraction.x;
    const Color ink = look.color.withAlpha(look.color.a * look.alpha);
    Fonts& fonts = engine().fonts();
    for (const TextLayout::Line& line : laidOut.lines) {
        const Vec2 pen = origin + Vec2{(box.width - line.width) * alignment, line.baseline};
        for (const TextLayout::Letter& letter : line.letters) {
            // Asked for in screen pixels so that it is sharp, but placed in ems, so the window's
            // scale does not move the letters.
            const Glyph& glyph = fonts.glyph(letter.character, pixelSize, look.spread);
            if (!glyph.texture) continue;
            const Rect area{pen.x + letter.x + glyph.area.x * em, pen.y + glyph.area.y * em, glyph.area.width * em,
                            glyph.area.height * em};
            canvas.drawTexture(*glyph.texture, glyph.uv, area, ink);
        }
    }
}

}  // namespace cw
