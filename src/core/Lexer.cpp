/*
 * Splits script text into tokens, holding one current token that callers inspect, accept or take.
 * Each taking method saves what it needs and then calls `advance`, which skips blanks and comments
 * and scans the next token, so the lexer always stands one token ahead of what has been consumed.
 * Two line numbers follow from that: the current token's and that of the token last taken. Errors
 * leave as a `Fault` with file name and line.
 */
#include "core/Lexer.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cstdint>

#include "core/Fault.h"

namespace cw {
namespace {

constexpr std::size_t longestQuotedToken = 40;

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isWordCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || isDigit(c);
}

}  // namespace

bool isReservedWord(std::string_view word) {
    static constexpr std::string_view words[] = {"and", "break",    "do",     "else", "elseif", "end",   "false",
                                                 "for", "function", "if",     "in",   "local",  "nil",   "not",
                                                 "or",  "repeat",   "return", "then", "true",   "until", "while"};
    // The binary search needs `words` in alphabetical order, so a new word has to go in its sorted
    // place.
    return std::binary_search(std::begin(words), std::end(words), word);
}

// Tests the spelling only: a reserved word such as `end` passes too.
bool isIdentifier(std::string_view word) {
    return !word.empty() && !isDigit(word[0]) && std::all_of(word.begin(), word.end(), isWordCharacter);
}

Lexer::Nesting::Nesting(Lexer& lexer) : depth(lexer.depth) {
    if (++depth > maxDepth) lexer.fail("Nested too deeply");
}

// The text is held as a view, so the source must outlive the lexer. The token's line is set before
// `advance`, which copies it to `takenLine`.
Lexer::Lexer(std::string_view source, std::string_view sourceName, int firstLine)
    : text(source), fileName(sourceName), line(firstLine), takenLine(firstLine) {
    token.line = firstLine;
    if (text.starts_with(byteOrderMark)) text.remove_prefix(byteOrderMark.size());
    advance();
}

bool Lexer::isAtNamedField() const {
    if (token.kind != Kind::Name) return false;
    // Looks ahead on a copy, so position and line stay as they are. The copy already stands behind
    // the name: `x = 1` is a named field, `x == 1` is an expression.
    Lexer ahead = *this;
    ahead.skipBlanksAndComments();
    return ahead.peek() == '=' && ahead.peek(1) != '=';
}

bool Lexer::accept(std::string_view symbol) {
    if (!isAt(symbol)) return false;
    advance();
    return true;
}

void Lexer::expect(std::string_view symbol) {
    if (!accept(symbol)) failExpected(fmt::format("'{}'", symbol));
}

void Lexer::expectEnd() const {
    if (token.kind != Kind::End) failExpected("the end");
}

std::string_view Lexer::takeName() {
    if (token.kind != Kind::Name) failExpected("a name");
    // Points into the source text and so stays valid after `advance`.
    const std::string_view name = token.text;
    advance();
    return name;
}

double Lexer::takeNumber() {
    if (token.kind != Kind::Number) failExpected("a number");
    const double number = token.number;
    advance();
    return number;
}

std::string Lexer::takeString() {
    if (token.kind != Kind::String) failExpected("a string");
    // Moved out first, since `advance` overwrites the token's string when another string follows.
    std::string string = std::move(token.string);
    advance();
    return string;
}

void Lexer::fail(std::string_view message) const {
    // Blames the last token taken, for errors noticed once the next token, perhaps lines further
    // down, has been scanned. `failExpected` blames the token it stands at.
    failAt(takenLine, message);
}

void Lexer::failExpected(std::string_view what) const {
    if (token.kind == Kind::End) failAt(token.line, fmt::format("Expected {} before the end", what));
    failAt(token.line, fmt::format("Expected {} near '{}'", what, token.text.substr(0, longestQuotedToken)));
}

void Lexer::failAt(int atLine, std::string_view message) const {
    throw Fault(fmt::format("{}:{}: {}", fileName, atLine, message));
}

void Lexer::advance() {
    takenLine = token.line;
    skipBlanksAndComments();
    // Recorded before scanning, so that a string with escaped line breaks counts from the line it
    // starts on.
    token.line = line;
    const std::size_t start = position;
    const char first = peek();
    // The end is told by position, not by character, so a zero byte inside the text is reported as
    // unexpected.
    if (position == text.size()) {
        token.kind = Kind::End;
    } else if (isDigit(first) || (first == '.' && isDigit(peek(1)))) {
        // Has to be tried before words, because digits are word characters too.
        scanNumber();
    } else if (isWordCharacter(first)) {
        while (isWordCharacter(peek())) ++position;
        // Reserved words become symbols, which is why `takeName` refuses them.
        token.kind = isReservedWord(text.substr(start, position - start)) ? Kind::Symbol : Kind::Name;
    } else if (first == '"' || first == '\'') {
        scanString();
    } else {
        scanSymbol();
    }
    // The token as written: for a string this includes the quotes, while `token.string` holds the
    // decoded content.
    token.text = text.substr(start, position - start);
}

void Lexer::skipBlanksAndComments() {
    for (;;) {
        const char c = peek();
        if (c == '-' && peek(1) == '-') {
            skipComment();
        } else if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            line += c == '\n';
            ++position;
        } else {
            return;
        }
    }
}

void Lexer::skipComment() {
    if (peek(2) != '[' || peek(3) != '[') {
        // Stops at the line break without consuming it, so `skipBlanksAndComments` counts the
        // line. On the last line `find` gives `npos`, which `min` turns into the end.
        position = std::min(text.find('\n', position), text.size());
        return;
    }
    // The first `]]` closes the comment; blocks do not nest.
    const std::size_t end = text.find("]]", position);
    if (end == text.npos) failAt(line, "Unfinished comment");
    line += std::count(text.begin() + position, text.begin() + end, '\n');
    position = end + 2;
}

void Lexer::scanNumber() {
    const char* const end = text.data() + text.size();
    std::from_chars_result result;
    if (peek() == '0' && (peek(1) == 'x' || peek(1) == 'X')) {
        std::uint64_t whole = 0;
        // `from_chars` does not take the `0x` prefix, hence the offset of 2. A value beyond 64
        // bits is reported as malformed.
        result = std::from_chars(text.data() + position + 2, end, whole, 16);
        token.number = static_cast<double>(whole);
    } else {
        result = std::from_chars(text.data() + position, end, token.number);
    }
    position = result.ptr - text.data();
    // Rejects numbers that run into something else: `3x` stops at `x`, and `1.2.3` at the second
    // dot.
    if (result.ec != std::errc() || isWordCharacter(peek()) || peek() == '.') failAt(line, "Malformed number");
    token.kind = Kind::Number;
}

void Lexer::scanString() {
    const char quote = text[position++];
    token.kind = Kind::String;
    token.string.clear();
    for (;;) {
        // A bare line break ends the string in error; one behind a backslash is consumed by
        // `scanEscape` and never seen here.
        if (position == text.size() || text[position] == '\n') failAt(line, "Unfinished string");
        const char c = text[position++];
        if (c == quote) return;
        token.string += c == '\\' ? scanEscape() : c;
    }
}

char Lexer::scanEscape() {
    if (isDigit(peek())) {
        int code = 0;
        // Takes at most three decimal digits, so `\0651` is code 65, an `A`, followed by the
        // character `1`.
        for (int digits = 0; digits < 3 && isDigit(peek()); ++digits) code = code * 10 + (text[position++] - '0');
        if (code > 255) failAt(line, "Escape out of range");
        return static_cast<char>(code);
    }
    // The two strings are parallel: the character at an index in `written` stands for the one at
    // that index in `meant`, so they have to be extended together.
    constexpr std::string_view written = "nrt\\\"'\n";
    constexpr std::string_view meant = "\n\r\t\\\"'\n";
    const std::size_t which = written.find(peek());
    if (which == written.npos) failAt(line, "Unknown escape");
    line += text[position++] == '\n';
    return meant[which];
}

void Lexer::scanSymbol() {
    token.kind = Kind::Symbol;
    const char c = peek();
    // Pairs go first, or `==` would come out as two `=`. A `~` is valid only as part of `~=`.
    if (peek(1) == '=' && (c == '=' || c == '~' || c == '<' || c == '>')) {
        position += 2;
    } else if (std::string_view("=,{}[].()-+*/<>:;").find(c) != text.npos) {
        ++position;
    } else {
        failAt(line, fmt::format("Unexpected byte 0x{:02x}", static_cast<unsigned char>(c)));
    }
}

}  // namespace cw
