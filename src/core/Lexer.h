#pragma once

#include <string>
#include <string_view>

namespace cw {

/// The words that cannot be bare names or keys in table text and expression text.
bool isReservedWord(std::string_view word);
/// Letters, digits and underscores, not beginning with a digit.
bool isIdentifier(std::string_view word);

/// Splits table text and expression text into tokens, passing over a byte-order mark, blanks and comments.
/// Every failure is a `Fault` that begins with "<fileName>:<line>: ".
class Lexer {
public:
    /// Reserved words count as symbols.
    enum class Kind { End, Name, Number, String, Symbol };

    /// How deeply a text may nest, which bounds the recursion of everything that walks the result.
    static constexpr int maxDepth = 64;

    /// Counts one level of nesting for as long as it lives.
    class Nesting {
    public:
        explicit Nesting(Lexer& lexer);
        Nesting(const Nesting&) = delete;
        ~Nesting() { --depth; }

    private:
        int& depth;
    };

    /// Both texts must outlive the lexer. `firstLine` numbers the source's first line, when it is a part of a file.
    Lexer(std::string_view source, std::string_view sourceName, int firstLine = 1);

    Kind kind() const { return token.kind; }
    bool isAt(std::string_view symbol) const { return token.kind == Kind::Symbol && token.text == symbol; }
    /// At `name =`, which opens a named field.
    bool isAtNamedField() const;

    /// Takes the symbol when it is next.
    bool accept(std::string_view symbol);
    void expect(std::string_view symbol);
    void expectEnd() const;
    std::string_view takeName();
    double takeNumber();
    std::string takeString();

    /// Names the line of the last token taken.
    [[noreturn]] void fail(std::string_view message) const;
    /// Names the line of the next token, and that token.
    [[noreturn]] void failExpected(std::string_view what) const;

private:
    struct Token {
        Kind kind = Kind::End;
        std::string_view text;
        int line = 1;
        double number = 0;
        std::string string;
    };

    void advance();
    void skipBlanksAndComments();
    void skipComment();
    void scanNumber();
    void scanString();
    char scanEscape();
    void scanSymbol();
    char peek(std::size_t ahead = 0) const { return position + ahead < text.size() ? text[position + ahead] : '\0'; }
    [[noreturn]] void failAt(int atLine, std::string_view message) const;

    std::string_view text;
    std::string_view fileName;
    std::size_t position = 0;
    int line = 1;
    int takenLine = 1;
    int depth = 0;
    Token token;
};

inline constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

}  // namespace cw
