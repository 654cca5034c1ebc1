/*
 * Checks how labels break, shrink, measure and draw their text, mostly by reading the finished
 * layout back as one string per line. Changing a label's width, text or language takes effect the
 * next time its layout or size is read, so a test can sweep one label through many widths. The
 * last fixture renders real frames and counts pixels instead, to prove that the characters reach
 * the screen where the layout puts them.
 */
#include "engine/text/Label.h"

#include <gmock/gmock.h>

#include <set>

#include "core/Utf8.h"
#include "engine/text/Fonts.h"
#include "engine/text/Texts.h"
#include "platform/DrawList.h"
#include "platform/FontFile.h"
#include "support/EngineTest.h"

namespace cw {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

/// Without their blanks.
std::vector<std::string> linesOf(const Label& label) {
    std::vector<std::string> lines;
    for (const TextLayout::Line& line : label.textLayout().lines) {
        std::u32string characters;
        for (const TextLayout::Letter& letter : line.letters) characters += letter.character;
        lines.push_back(encodeUtf8(characters));
    }
    return lines;
}

class LabelTest : public EngineTest {
protected:
    Label& label(std::string_view desc) { return scene().add<Label>(table(desc)); }
};

TEST_F(LabelTest, BreaksLinesByTheRulesOfEachScript) {
    const auto wrapped = [this](std::string text, double width) {
        return linesOf(scene().add<Label>({{"text", text}, {"maxWidth", width}, {"wrapStyle", "word"}}));
    };
    EXPECT_THAT(wrapped("one two three\n\nfour", 200), ElementsAre("onetwo", "three", "", "four"));
    // The first two words fit together, as the check above shows, but the no-break space ties the
    // second to the third, so both move down.
    EXPECT_THAT(wrapped("one two\u00a0three", 220), ElementsAre("one", "two\u00a0three"));
    // Four characters fit, but no line may begin with a full stop.
    EXPECT_THAT(wrapped("お薬です。はい", 170), ElementsAre("お薬で", "す。はい"));
    EXPECT_THAT(wrapped("약을 주세요", 170), ElementsAre("약을", "주세요"));
}

TEST_F(LabelTest, JapaneseLinesNeverBeginWithASmallKanaOrALengthMark) {
    const std::u32string neverFirst = U"ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶー";
    Label& label = scene().add<Label>({{"text", "キャッシュのバージョンをチェックしてね"}, {"wrapStyle", "word"}});
    // The lines, at many widths, that begin with one of them.
    const auto badStarts = [&] {
        // A bad break appears only at some widths, so one width would prove little. Taking the
        // first character is fine because this text yields no empty line.
        std::set<std::string> starts;
        for (double width = 90; width <= 700; width += 10) {
            label.maxWidth = width;
            const std::vector<std::string> lines = linesOf(label);
            for (const std::string& line : lines) {
                if (neverFirst.find(decodeUtf8(line).front()) != neverFirst.npos) starts.insert(line);
            }
        }
        return starts;
    };
    // Shows that the sweep does find such lines; without this, the empty result for Japanese below
    // would prove nothing.
    EXPECT_THAT(badStarts(), Not(IsEmpty())) << "the general rules allow them";
    engine.texts().setLanguage("ja");
    EXPECT_THAT(badStarts(), IsEmpty());
    label.maxWidth = 300;
    // Rules out that the bad starts vanished just because the text no longer wraps.
    EXPECT_GT(linesOf(label).size(), 1);
}

TEST_F(LabelTest, JapaneseThatMarksItsPhrasesBreaksOnlyBetweenThem) {
    engine.texts().setLanguage("ja");
    const std::vector<std::string> phrases{"患者さんの", "希望を", "ちゃんと", "聞き取ろう。", "きっと", "わかるから"};
    std::string marked;
    std::string plain;
    std::set<std::size_t> phraseEnds;
    for (const std::string& phrase : phrases) {
        marked += (marked.empty() ? "" : "\u200b") + phrase;
        plain += phrase;
        // Counted in characters of the unmarked text: the first three phrases have 5, 3 and 4, so
        // the ends begin with 5, 8 and 12.
        phraseEnds.insert(decodeUtf8(plain).size());
    }
    // The widths at which a line ends inside a phrase.
    const auto splitsAt = [&](const std::string& text) {
        Label& label = scene().add<Label>({{"text", text}, {"wrapStyle", "word"}});
        std::set<double> widths;
        for (double width = 90; width <= 500; width += 10) {
            label.maxWidth = width;
            std::size_t end = 0;
            for (const std::string& line : linesOf(label)) {
                EXPECT_EQ(line.find("\u200b"), line.npos) << "a mark is never drawn";
                // Adds up the line lengths to get the place of each line end. A line that ends
                // after 7 characters, say, lies inside the second phrase and marks the width as a
                // split. This works for the marked text too, since its marks are not among the
                // letters.
                end += decodeUtf8(line).size();
                if (!phraseEnds.contains(end)) widths.insert(width);
            }
        }
        return widths;
    };
    EXPECT_THAT(splitsAt(plain), Not(IsEmpty())) << "without marks, words split as before";
    EXPECT_THAT(splitsAt(marked), IsEmpty());

    // A mark cannot put a full stop at the start of a line; a phrase wider than the line sticks out whole.
    Label& label =
        scene().add<Label>({{"text", "お薬です\u200b。\u200bはい"}, {"maxWidth", 170}, {"wrapStyle", "word"}});
    // Five characters where four fit: the mark before the full stop is ignored, and the phrase is
    // not cut.
    EXPECT_THAT(linesOf(label), ElementsAre("お薬です。", "はい"));
    label.setText("お薬です。はい");
    EXPECT_THAT(linesOf(label), ElementsAre("お薬で", "す。はい"));
}

TEST_F(LabelTest, ShrinksToFitAndTellsWhenThatIsTooMuch) {
    Label& line = label(R"({text = "Radiology department"})");
    const Vec2 natural = line.size();

    line.maxWidth = natural.x * 2;
    // Text is only ever made smaller to fit; spare room does not enlarge it.
    EXPECT_EQ(line.size(), natural);
    line.maxWidth = natural.x * 0.8;
    EXPECT_NEAR(line.size().x, natural.x * 0.8, 1e-6);
    // The height shrinks by the same factor as the width, so the letters keep their shape.
    EXPECT_NEAR(line.size().y, natural.y * 0.8, 1e-6);
    EXPECT_FALSE(line.overflows());
    line.maxWidth = natural.x * 0.3;
    // Shrinking has a lower limit: a factor of 0.8 is still allowed, 0.3 is not, and the label
    // says so.
    EXPECT_TRUE(line.overflows());
}

TEST_F(LabelTest, WrappedTextShrinksToKeepItsLineCountAndItsWordsWhole) {
    Label& text = label(R"({text = "red pill blue pill gold pill", maxWidth = 200, wrapStyle = "word"})");
    EXPECT_EQ(linesOf(text).size(), 3u);
    text.maxLineCount = 2;
    // The width stays at 200, so the words can only fit on two lines in a smaller size.
    EXPECT_EQ(linesOf(text).size(), 2u);
    EXPECT_LE(text.size().x, 200);

    text.setText("Krankenhausapotheke");
    // The word has no place to break, so it is shrunk to the width rather than cut.
    EXPECT_THAT(linesOf(text), ElementsAre("Krankenhausapotheke"));
    EXPECT_LE(text.size().x, 200);
}

TEST_F(LabelTest, TakesItsSizeFromTheFontTheStyleOrTheScale) {
    EXPECT_EQ(label(R"({font = "main:fonts@100"})").textLayout().size, 100);
    // An explicit textSize wins over the size after the @ in the font name.
    EXPECT_EQ(label(R"({font = "main:fonts@100", textSize = 48})").textLayout().size, 48);
    // textScale is a percentage of the style's size: 50 % of 60 is 30.
    EXPECT_EQ(label(R"({setup = "outline60", textScale = 50})").textLayout().size, 30);
}

TEST_F(LabelTest, KernsPairs) {
    // The extra 1 demands a visible difference, so a rounding error cannot pass for kerning.
    EXPECT_LT(label(R"({text = "AV"})").size().x + 1,
              label(R"({text = "A"})").size().x + label(R"({text = "V"})").size().x);
}

TEST_F(LabelTest, DrawsCyrillicFromItsOwnFaceAndTheRestFromTheMainFont) {
    const std::string fonts = engine.options.dataDir + "/fonts/";
    const FontFile main(fonts + "main.ttf");
    const FontFile cyrillic(fonts + "cyrillic.ttf");
    // The main font has this letter as well, so taking it from the other face is a choice and not
    // a fallback.
    ASSERT_TRUE(main.has(U'т'));
    EXPECT_EQ(engine.fonts().advance(U'т'), cyrillic.advance(U'т'));
    // The two faces must differ in this width, or the line above could not tell them apart.
    EXPECT_NE(engine.fonts().advance(U'т'), main.advance(U'т'));
    EXPECT_EQ(engine.fonts().advance(U'a'), main.advance(U'a'));
}

TEST_F(LabelTest, FollowsTheLanguageAndReportsWhatIsMissing) {
    Label& name = label(R"({textId = "LANGUAGE_NAME"})");
    EXPECT_THAT(linesOf(name), ElementsAre("English"));
    engine.texts().setLanguage("de");
    EXPECT_THAT(linesOf(name), ElementsAre("Deutsch"));

    name.setText("aЯ日한ᚠᚠ");
    engine.texts().setLanguage("en");
    // The missing character occurs twice in the text but is listed once; the Cyrillic, Japanese
    // and Korean ones are all found.
    EXPECT_EQ(name.missingGlyphs(), U"ᚠ");

    expectFault("NO_SUCH_KEY");
    label(R"({textId = "NO_SUCH_KEY"})");
}

TEST_F(LabelTest, LabelsShareOneDrawCallAndTheAtlasStaysBounded) {
    Label& growing = label(R"({text = "Shift closed", x = 10, y = 10})");
    label(R"({text = "日本語 128", setup = "shadow60"})");
    // Two labels with different styles and scripts still end up in a single batch.
    EXPECT_EQ(engine.buildFrame().batches.size(), 1u);

    const GlyphAtlas& atlas = engine.fonts().glyphAtlas();
    // About 300 scales in a row must not each leave their own set of glyphs behind, or the atlas
    // would grow past its one page.
    for (double scale = 0.01; scale < 3; scale += 0.01) {
        growing.setScale(scale);
        engine.buildFrame();
    }
    EXPECT_EQ(atlas.pageCount(), 1u);

    // Requests large glyphs, a new one each time, until the atlas has more pages than its maximum;
    // building the next frame must bring it back to one.
    for (char32_t syllable = 0xac00; atlas.pageCount() <= GlyphAtlas::maxPageCount; syllable += 28) {
        engine.fonts().glyph(syllable, 256, 0);
    }
    engine.buildFrame();
    EXPECT_EQ(atlas.pageCount(), 1u);
}

class RenderedLabelTest : public RenderedEngineTest {
protected:
    int countPixels(const Bitmap& frame, const Rect& area, Pixel color) {
        // Looks at every second pixel in both directions, so a full area of 400 by 600 gives 200 *
        // 300.
        int count = 0;
        for (double y = area.y; y < area.bottom(); y += 2) {
            for (double x = area.x; x < area.right(); x += 2) count += pixelAt(frame, {x, y}) == color;
        }
        return count;
    }
};

TEST_F(RenderedLabelTest, DrawsWrappedJapaneseInsideItsBox) {
    constexpr Pixel black{0, 0, 0, 255}, white{255, 255, 255, 255}, red{255, 0, 0, 255};
    const Label& label = scene().add<Label>(table(R"({
        text = "患者さんが待っています", textSize = 100, maxWidth = 450, wrapStyle = "word", lineHeight = 150,
        color1 = 0xff0000, x = 200, y = 200 })"));
    // The grid of cells below relies on this break: lines of four, four and three characters.
    ASSERT_THAT(linesOf(label), ElementsAre("患者さん", "が待って", "います"));

    const Bitmap frame = engine.capture();
    std::set<int> inkAmounts;
    for (int cell = 0; cell < 11; ++cell) {
        const Rect square{200.0 + 100 * (cell % 4), 200.0 + 150 * (cell / 4), 100, 120};
        const int ink = countPixels(frame, square, white);
        EXPECT_GT(ink, 60) << cell;
        EXPECT_GT(countPixels(frame, square, red), 60) << cell;
        inkAmounts.insert(ink);
    }
    EXPECT_GT(inkAmounts.size(), 7u) << "The characters all look alike, as the box for a missing glyph would";
    // Right of the box every sampled pixel must be black; 620 leaves 20 beyond the fourth column,
    // which ends at 600.
    EXPECT_EQ(countPixels(frame, {620, 100, 400, 600}, black), 200 * 300);
    // The place of a twelfth character, which the last line does not have.
    EXPECT_EQ(countPixels(frame, {520, 500, 100, 120}, black), 50 * 60);
}

}  // namespace
}  // namespace cw
