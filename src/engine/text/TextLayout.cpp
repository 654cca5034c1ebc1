#include "engine/text/TextLayout.h"

#include <linebreak.h>

#include <algorithm>
#include <limits>

#include "core/Utf8.h"
#include "engine/text/Fonts.h"

namespace cw {
namespace {

// In ems. The baseline puts capitals in the middle of their line, so a centred label looks centred.
constexpr double lineBox = 1.2;
constexpr double firstBaseline = 0.97;
constexpr double usualLineHeight = 1.25;
constexpr double tightestLineHeight = 1.08;

constexpr double shrinkStep = 0.96;
/// Wrapping anew stops at this share of the size; what still does not fit is scaled down as it stands.
constexpr double smallestRewrap = 0.3;
constexpr double unlimited = std::numeric_limits<double>::infinity();

bool isHangul(char32_t character) {
    return character >= 0xac00 && character <= 0xd7a3;
}

/// The small kana and the prolonged sound mark, which Japanese never puts at the start of a line.
bool isSmallKana(char32_t character) {
    static constexpr std::u32string_view small = U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶー";
    return small.find(character) != small.npos || (character >= 0x31f0 && character <= 0x31ff) ||
           (character >= 0xff67 && character <= 0xff70);
}

/// The zero-width space, with which a text marks where its runs of Chinese characters and kana may break.
constexpr char32_t phraseMark = 0x200b;

bool isBlank(char32_t character) {
    return character == U' ' || character == U'\n' || character == 0x3000 || character == phraseMark;
}

/// Kana, Chinese characters and their punctuation, which are written without spaces between words.
bool isCjk(char32_t character) {
    return (character >= 0x3000 && character <= 0x30ff) || (character >= 0x3400 && character <= 0x4dbf) ||
           (character >= 0x4e00 && character <= 0x9fff) || (character >= 0xf900 && character <= 0xfaff) ||
           (character >= 0xff00 && character <= 0xffef);
}

/// The ends of clauses and sentences, after which a line may end without a mark.
bool endsClause(char32_t character) {
    static constexpr std::u32string_view ends = U"、。，．！？";
    return ends.find(character) != ends.npos;
}

/// A text measured once, in ems, that can then be broken at any width.
class MeasuredText {
public:
    struct Span {
        std::size_t begin;
        std::size_t end;
    };

    MeasuredText(std::string_view text, const TextLimits& limits, Fonts& fonts) : characters(decodeUtf8(text)) {
        double pen = 0;
        for (std::size_t i = 0; i < characters.size(); ++i) {
            if (i > 0) pen += fonts.kerning(characters[i - 1], characters[i]);
            starts.push_back(pen);
            pen += fonts.advance(characters[i]);
            ends.push_back(pen);
        }
        breaks.assign(characters.size(), LINEBREAK_NOBREAK);
        if (limits.wraps && !characters.empty()) findBreaks(limits.language);
    }

    /// A word that is wider than a line stands alone and sticks out.
    std::vector<Span> breakLines(double maxWidth) const {
        std::vector<Span> lines;
        Span line{0, 0};
        for (std::size_t i = 0; i < characters.size(); ++i) {
            const bool endsParagraph = characters[i] == U'\n';
            if (!endsParagraph && breaks[i] != LINEBREAK_ALLOWBREAK && i + 1 < characters.size()) continue;
            if (widthOf(line) > 0 && widthOf({line.begin, i + 1}) > maxWidth) {
                lines.push_back(line);
                line.begin = line.end;
            }
            line.end = i + 1;
            if (endsParagraph) {
                lines.push_back(line);
                line.begin = line.end;
            }
        }
        if (line.end > line.begin || lines.empty()) lines.push_back(line);
        return lines;
    }

    /// Blanks at the end of a line take no room, except at the end of the text, where a caret may follow them.
    double widthOf(Span line) const {
        const bool endsText = line.end == characters.size();
        while (!endsText && line.end > line.begin && isBlank(characters[line.end - 1])) --line.end;
        return line.end > line.begin ? ends[line.end - 1] - starts[line.begin] : 0;
    }

    std::vector<TextLayout::Letter> lettersOf(Span line, double size) const {
        std::vector<TextLayout::Letter> letters;
        for (std::size_t i = line.begin; i < line.end; ++i) {
            if (!isBlank(characters[i])) letters.push_back({characters[i], (starts[i] - starts[line.begin]) * size});
        }
        return letters;
    }

private:
    void findBreaks(const std::string& language) {
        [[maybe_unused]] static const bool isReady = (init_linebreak(), true);
        // The breaker runs on the text without its phrase marks, which therefore never allow what its rules forbid,
        // such as a full stop at the start of a line.
        std::vector<utf32_t> codes;
        std::vector<std::size_t> positions;
        std::vector<bool> marked;
        for (std::size_t i = 0; i < characters.size(); ++i) {
            if (characters[i] == phraseMark) {
                if (!marked.empty()) marked.back() = true;
                continue;
            }
            codes.push_back(characters[i]);
            positions.push_back(i);
            marked.push_back(false);
        }
        if (codes.empty()) return;
        std::vector<char> found(codes.size(), LINEBREAK_NOBREAK);
        set_linebreaks_utf32(codes.data(), codes.size(), language.c_str(), found.data());
        const bool hasMarks = codes.size() < characters.size();
        for (std::size_t i = 0; i + 1 < codes.size(); ++i) {
            const char32_t before = codes[i];
            const char32_t after = codes[i + 1];
            // Korean may break between any two syllables, but reads far better broken between words.
            const bool joinsKorean = isHangul(after) && !isBlank(before);
            // The line breaker lets a small kana begin a line, which Japanese books never do.
            const bool joinsJapanese = language == "ja" && isSmallKana(after);
            // In a text that marks its phrases, Chinese characters and kana break only at the marks, so that no
            // word is split; the ends of clauses and blanks break as usual.
            const bool joinsPhrase = hasMarks && !marked[i] && (isCjk(before) || isCjk(after)) && !isBlank(before) &&
                                     !isBlank(after) && !endsClause(before);
            if ((joinsKorean || joinsJapanese || joinsPhrase) && found[i] == LINEBREAK_ALLOWBREAK) {
                found[i] = LINEBREAK_NOBREAK;
            }
        }
        // A break after a character goes after the marks that follow it, so that they end the line.
        for (std::size_t i = 0; i < codes.size(); ++i) {
            const std::size_t last = i + 1 < codes.size() ? positions[i + 1] - 1 : characters.size() - 1;
            breaks[last] = found[i];
        }
    }

    std::u32string characters;
    std::vector<double> starts;
    std::vector<double> ends;
    /// Whether a line may end after each character.
    std::vector<char> breaks;
};

/// The lines that a text makes at one size.
struct Arrangement {
    Arrangement(const MeasuredText& text, const TextLimits& limits, double triedSize)
        : lines(text.breakLines(limits.maxWidth.value_or(unlimited) / triedSize)),
          lineHeight(limits.lineHeight ? std::max(*limits.lineHeight / limits.size, tightestLineHeight)
                                       : usualLineHeight) {
        for (const auto& line : lines) ems.x = std::max(ems.x, text.widthOf(line));
        ems.y = lineBox + lineHeight * static_cast<double>(lines.size() - 1);
        size = std::min({triedSize, limits.maxWidth.value_or(unlimited) / std::max(ems.x, 1e-9),
                         limits.maxHeight.value_or(unlimited) / ems.y});
        fits = size == triedSize && std::ssize(lines) <= limits.maxLineCount.value_or(lines.size());
    }

    std::vector<MeasuredText::Span> lines;
    double lineHeight;
    Vec2 ems;
    /// The tried size, or the largest below it at which these lines stay within the box.
    double size;
    bool fits;
};

Arrangement arrange(const MeasuredText& text, const TextLimits& limits) {
    const bool canRewrap = limits.wraps && limits.maxWidth;
    for (double size = limits.size;; size *= shrinkStep) {
        Arrangement arrangement(text, limits, size);
        if (arrangement.fits || !canRewrap || size < limits.size * smallestRewrap) return arrangement;
    }
}

}  // namespace

TextLayout TextLayout::of(std::string_view text, const TextLimits& limits, Fonts& fonts) {
    if (!(limits.size > 0)) return {};
    const MeasuredText measured(text, limits, fonts);
    const Arrangement arrangement = arrange(measured, limits);

    const double size = std::max(arrangement.size, 0.0);
    TextLayout layout{.extent = arrangement.ems * size, .size = size};
    double baseline = firstBaseline;
    for (const auto& line : arrangement.lines) {
        layout.lines.push_back({measured.lettersOf(line, size), measured.widthOf(line) * size, baseline * size});
        baseline += arrangement.lineHeight;
    }
    return layout;
}

}  // namespace cw
