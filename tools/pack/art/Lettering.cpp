/*
 * Puts translated words into SVG text elements and shrinks those that come out too large. A
 * Lettering gathers one language's texts when it is built; fill then replaces the content of each
 * element that has a data-text key, one tspan to a line. fitLettering is a separate pass over a
 * finished image, as it has to measure the ink of the words that are already in place.
 */
#include "pack/art/Lettering.h"

#include <fmt/format.h>

#include <algorithm>
#include <sstream>

#include "core/Convert.h"
#include "core/TableReader.h"
#include "pack/Build.h"
#include "pack/art/Svg.h"
#include "pack/art/Xml.h"

namespace cw::pack {
namespace {

constexpr const char* gameFonts = "Comfortaa, MotoyaLMaru, NanumSquareRound";
/// The game draws Cyrillic from a plainer face than the main font's own; a sign takes it for all its letters.
constexpr const char* cyrillicFonts = "Manrope, Comfortaa, MotoyaLMaru, NanumSquareRound";
constexpr double lineHeightEm = 1.15;
/// From the middle of a line's capitals down to its baseline.
constexpr double baselineEm = 0.38;

std::vector<pugi::xml_node> letteredIn(const pugi::xml_document& document) {
    std::vector<pugi::xml_node> elements = elementsOf(document);
    std::erase_if(elements, [](pugi::xml_node element) { return !element.attribute("data-text"); });
    return elements;
}

// Lead bytes e3 to e9 begin U+3000 to U+9FFF. Hangul syllables begin at ea, so Korean keeps its
// bold, and continuation bytes stop at bf, so they cannot match.
bool hasKanaOrKanji(const std::string& utf8) {
    return std::ranges::any_of(utf8, [](unsigned char lead) { return lead >= 0xe3 && lead <= 0xe9; });
}

/// U+0400 to U+052F, the Cyrillic block and its supplement.
bool hasCyrillic(const std::string& utf8) {
    return std::ranges::any_of(utf8, [](unsigned char lead) { return lead >= 0xd0 && lead <= 0xd4; });
}

/// Without the zero-width spaces that mark where Japanese may break, since a lettered text has its lines already.
std::string withoutPhraseMarks(std::string words) {
    constexpr std::string_view phraseMark = "\u200b";
    // The search resumes where the mark was cut out, so two marks in a row both go.
    for (std::size_t at = words.find(phraseMark); at != words.npos; at = words.find(phraseMark, at)) {
        words.erase(at, phraseMark.size());
    }
    return words;
}

void writeLines(pugi::xml_node element, const std::string& text) {
    element.remove_children();
    const std::string words = withoutPhraseMarks(text);
    setAttribute(element, "font-family", hasCyrillic(words) ? cyrillicFonts : gameFonts);
    // The Japanese font has no bold, and a faked one clogs its signs.
    setAttribute(element, "font-weight", hasKanaOrKanji(words) ? "normal" : "bold");
    // Centres the block of lines on the element's y. With two lines the first baseline is at 0.38
    // - 0.575 = -0.195em and the second 1.15em lower at 0.955em, which average 0.38em.
    double stepEm = baselineEm - static_cast<double>(std::ranges::count(words, '\n')) * lineHeightEm / 2;
    std::istringstream lines(words);
    for (std::string line; std::getline(lines, line); stepEm = lineHeightEm) {
        pugi::xml_node span = element.append_child("tspan");
        // Without its own x, a line would start where the one before it ended.
        setAttribute(span, "x", element.attribute("x").as_string("0"));
        setAttribute(span, "dy", fmt::format("{}em", stepEm));
        span.text() = line.c_str();
    }
}

void shrinkToFit(pugi::xml_node element, Vec2 ink) {
    // A missing limit falls back to the ink size, which gives a ratio of 1. The test below is
    // negated so that the NaN from 0 / 0, for a text without ink, also leaves the element alone.
    const double factor = std::min(element.attribute("data-max-width").as_double(ink.x) / ink.x,
                                   element.attribute("data-max-height").as_double(ink.y) / ink.y);
    if (!(factor < 1)) return;
    // Keeps the anchor in place while scaling: at x = 100 and factor 0.8 the shift is 20, and 20 +
    // 0.8 * 100 is 100 again.
    const Vec2 shift = Vec2{element.attribute("x").as_double(), element.attribute("y").as_double()} * (1 - factor);
    const std::string before = element.attribute("transform").value();
    setAttribute(element, "transform", fmt::format("{} translate({} {}) scale({})", before, shift.x, shift.y, factor));
}

}  // namespace

Lettering::Lettering(const Build& build, std::string code) : language(std::move(code)) {
    Table globals{{"texts", Table()}};
    // The language comes after English, so its texts replace the English ones with the same key.
    for (const std::string& pack : {std::string("en"), language}) {
        for (const char* module : {"EditorText", "text"}) {
            const std::string path = fmt::format("data/{}/script/{}.tbl", pack, module);
            if (build.hasSource(path)) readTableText(build.read(path), path, globals);
        }
    }
    readField(globals, "texts", texts);
}

std::string Lettering::fill(const std::string& svg) const {
    const pugi::xml_document document = parseXml(svg);
    const pugi::xml_node root = document.document_element();
    for (const char* side : {"width", "height"}) {
        // An image may carry its own size for a language, such as data-width-en, which replaces
        // the plain width.
        const pugi::xml_attribute exception = root.attribute(fmt::format("data-{}-{}", side, language).c_str());
        if (exception) setAttribute(root, side, exception.value());
    }
    for (const pugi::xml_node element : letteredIn(document)) {
        const std::string key = element.attribute("data-text").value();
        require(texts.contains(key), "no text has the key " + key);
        writeLines(element, texts.at(key));
    }
    return toText(document);
}

std::string fitLettering(const std::string& svg) {
    const pugi::xml_document document = parseXml(svg);
    int unnamed = 0;
    for (const pugi::xml_node element : letteredIn(document)) {
        // inkSize finds the element by id, so one without an id gets a numbered one before the
        // document is turned to text.
        if (!element.attribute("id")) setAttribute(element, "id", fmt::format("lettering{}", ++unnamed));
        shrinkToFit(element, inkSize(toText(document), element.attribute("id").value()));
    }
    return toText(document);
}

}  // namespace cw::pack
