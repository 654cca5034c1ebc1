/*
 * Converts between UTF-8 and code points. Decoding takes at least one byte per step, so it ends on
 * malformed input too. Both directions use lowestCharacter, one to refuse overlong forms, the
 * other to choose the length.
 */
#include "core/Utf8.h"

#include <array>
#include <bit>

namespace cw {
namespace {

constexpr char32_t replacement = 0xfffd;
constexpr int bitsPerTrailingByte = 6;
/// The lowest character that takes each number of trailing bytes.
constexpr std::array<char32_t, 4> lowestCharacter{0, 0x80, 0x800, 0x10000};

bool isCharacter(char32_t code) {
    return code <= 0x10ffff && (code < 0xd800 || code > 0xdfff);
}

char32_t takeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits give the length: 0xe2 is 11100010, so 3 bytes. E2 82 AC yields 0x2,
    // 0x82, then 0x20ac.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return replacement;

    char32_t code = lead & (0x7f >> length);
    for (int i = 1; i < length; ++i) {
        // The offending byte stays in the text and starts the next character.
        if (text.empty() || (text.front() & 0xc0) != 0x80) return replacement;
        code = code << bitsPerTrailingByte | (text.front() & 0x3f);
        text.remove_prefix(1);
    }
    // C0 80 decodes to 0, below the 0x80 that two bytes require, and is replaced.
    return code >= lowestCharacter[length - 1] && isCharacter(code) ? code : replacement;
}

}  // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += takeCharacter(text);
    return characters;
}

std::string encodeUtf8(std::u32string_view characters) {
    constexpr std::array<char32_t, 4> leadMarks{0, 0xc0, 0xe0, 0xf0};
    std::string text;
    for (const char32_t code : characters) {
        int trailing = 3;
        while (code < lowestCharacter[trailing]) --trailing;
        text += static_cast<char>(leadMarks[trailing] | code >> (bitsPerTrailingByte * trailing));
        while (trailing-- > 0) text += static_cast<char>(0x80 | ((code >> (bitsPerTrailingByte * trailing)) & 0x3f));
    }
    return text;
}

}  // namespace cw
