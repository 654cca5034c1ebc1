/*
 * A recursive descent reader that evaluates text while parsing it, without building a syntax tree.
 * Each statement resolves a path to a table and key, reads a value and stores it there. Values go
 * from readValue through sums and products down to readOperand, so operators bind tighter the
 * deeper they are read. Nesting levels and the count of copied text live in a Memory that outlasts
 * the single reader, which is how several pieces share their limits.
 */
#include "core/TableReader.h"

#include <unordered_map>
#include <utility>

#include "core/Geometry.h"
#include "core/Lexer.h"

namespace cw {
namespace {

constexpr double largestIndex = 2147483647;
/// Each mention of a path copies its string, so a small file could otherwise fill the memory.
constexpr std::size_t maxCopiedBytes = 16 << 20;

}  // namespace

/// What the reading of one text keeps from statement to statement.
struct TableTextReader::Memory {
    // The globals must outlive this, as the root pointer doesn't keep them alive.
    explicit Memory(Table& globals) : root(TablePtr(), &globals) {}

    /// Points at the globals without owning them.
    TablePtr root;
    // The deepest level noted for each table; the globals count as 0. Owning keys keep the tables
    // alive, so no new table can take over the address and level of an old one.
    std::unordered_map<TablePtr, int> levels;
    std::size_t copiedBytes = 0;
};

namespace {

// Reads one piece of text and borrows the Memory by reference, so it must not outlive it.
class TableReader {
public:
    TableReader(std::string_view text, std::string_view fileName, int firstLine, TableTextReader::Memory& kept)
        : lexer(text, fileName, firstLine), root(kept.root), levels(kept.levels), copiedBytes(kept.copiedBytes) {}

    Value read() {
        while (lexer.kind() != Lexer::Kind::End) {
            if (lexer.accept("return")) return readResult();
            // The path is resolved before the value, so a.b = 1 needs a to be a table already.
            const Place place = readPath(lexer.takeName());
            lexer.expect("=");
            store(place, readValue());
            lexer.accept(";");
        }
        return {};
    }

private:
    // The key may hold nothing yet, which lets one path reader serve both assignments and
    // references.
    struct Place {
        TablePtr owner;
        Value key;
    };

    Value readResult() {
        Value result = readValue();
        lexer.accept(";");
        // Nothing may follow the result, so a return is the last statement.
        lexer.expectEnd();
        return result;
    }

    // For a.b[1] the place moves from the globals with key a, to table a with key b, to table b
    // with key 1. The last key is not looked up.
    Place readPath(std::string_view name) {
        Place place{root, name};
        while (lexer.isAt(".") || lexer.isAt("[")) {
            const TablePtr inner = place.owner->at(place.key).tablePtr();
            if (!inner) lexer.fail("'" + place.key.toString() + "' is not a table");
            // The globals may hold tables that no statement here has stored, so their levels are
            // noted on the way.
            sink(inner, levels[place.owner] + 1);
            place = {inner, lexer.accept(".") ? Value(lexer.takeName()) : readBracketedKey()};
        }
        return place;
    }

    Value readBracketedKey() {
        lexer.expect("[");
        Value key = readValue();
        lexer.expect("]");
        if (key.isAbsent() || key.isTable()) lexer.fail("A key must be a number, a string or a boolean");
        // Applies to computed keys too, as any expression may stand in the brackets.
        if (key.isNumber() && std::abs(key.number()) > largestIndex) lexer.fail("Index out of range");
        return key;
    }

    void store(const Place& place, Value value) {
        // Checked before the set, so a refused table never gets into its owner. A constructor's
        // table starts at level 0 and sinks with all its contents once it is stored.
        if (value.isTable()) sink(value.tablePtr(), levels[place.owner] + 1, place.owner.get());
        // Thus {1, nil} fails, while x = nil passes.
        if (value.isAbsent() && place.key.isNumber()) lexer.fail("A list item cannot be nil");
        place.owner->set(place.key, std::move(value));
    }

    /// Notes that a table lies at least `level` deep. Paths and shared tables add depth that no bracket shows.
    void sink(const TablePtr& table, int level, const Table* newOwner = nullptr) {
        // Meeting the new owner anywhere below the stored table means a circle: a.b = a meets it
        // at once, a.b.c = a one table further down. This has to precede the early return on known
        // levels.
        if (table.get() == newOwner) lexer.fail("A table cannot contain itself");
        if (level > Lexer::maxDepth) lexer.fail("Nested too deeply");
        int& known = levels[table];
        // Contents were noted when the table reached its known level. A table known at level 3
        // that is also stored at level 2 stays at 3 and is not walked again.
        if (level <= known) return;
        known = level;
        table->forEach([&](const Value&, const Value& item) {
            if (item.isTable()) sink(item.tablePtr(), level + 1, newOwner);
        });
    }

    Value readValue() {
        Value value = readSum();
        while (lexer.accept("or")) {
            // The fallback is read even when it isn't needed, since its text has to be consumed; a
            // fault in it therefore counts either way.
            Value fallback = readSum();
            if (!value.isTrue()) value = std::move(fallback);
        }
        return value;
    }

    Value readSum() {
        Value sum = readProduct();
        while (lexer.isAt("+") || lexer.isAt("-")) {
            const double sign = lexer.accept("+") ? 1 : (lexer.expect("-"), -1);
            // Folds from the left: 10 - 2 - 3 gives 8, then 5. Only operands of an operator must
            // be numbers; a lone string passes through unchanged.
            sum = finite(numberOf(sum) + sign * numberOf(readProduct()));
        }
        return sum;
    }

    Value readProduct() {
        Value product = readOperand();
        for (;;) {
            if (lexer.accept("*")) {
                product = finite(numberOf(product) * numberOf(readOperand()));
            } else if (lexer.accept("/")) {
                // Division by zero gives an infinity or NaN, which finite turns into a fault.
                product = finite(numberOf(product) / numberOf(readOperand()));
            } else {
                return product;
            }
        }
    }

    Value readOperand() {
        // Parentheses, constructors, bracketed keys and repeated minus signs all recurse through
        // here, so one guard covers them.
        const Lexer::Nesting nesting(lexer);
        if (lexer.kind() == Lexer::Kind::Number) return lexer.takeNumber();
        if (lexer.kind() == Lexer::Kind::String) return lexer.takeString();
        if (lexer.kind() == Lexer::Kind::Name) return readReference();
        if (lexer.accept("{")) return readConstructor();
        if (lexer.accept("-")) return -numberOf(readOperand());
        // The lexer must not report these words as names, or the reference branch above would take
        // them.
        if (lexer.accept("true")) return true;
        if (lexer.accept("false")) return false;
        if (lexer.accept("nil")) return {};
        if (!lexer.accept("(")) lexer.failExpected("a value");
        Value inner = readValue();
        lexer.expect(")");
        return inner;
    }

    Value readReference() {
        const std::string_view name = lexer.takeName();
        // A dot after math always means the constant, even if the globals have a table of that
        // name.
        if (name == "math" && lexer.accept(".")) {
            if (lexer.takeName() != "pi") lexer.fail("Only math.pi is known here");
            return pi;
        }
        const Place place = readPath(name);
        const Value& value = place.owner->at(place.key);
        // Only an or directly after the path excuses a missing value: x or 1 passes, (x) or 1
        // fails.
        if (value.isAbsent() && !lexer.isAt("or")) lexer.fail("'" + place.key.toString() + "' has no value");
        // Tables are shared and cost nothing here. A string of 1,000,000 bytes can be mentioned 16
        // times; the 17th passes the limit of 16,777,216. The sum never goes down, so references
        // in later pieces then fail as well.
        if (value.isString()) copiedBytes += value.string().size();
        if (copiedBytes > maxCopiedBytes) lexer.fail("Too much repeated text");
        return value;
    }

    Value readConstructor() {
        const auto table = std::make_shared<Table>();
        // Counts only items without a key: {5, x = 1, 6} puts 5 at 1 and 6 at 2.
        std::size_t itemCount = 0;
        while (!lexer.accept("}")) {
            Place place{table, {}};
            if (lexer.isAt("[") || lexer.isAtNamedField()) {
                place.key = lexer.isAt("[") ? readBracketedKey() : Value(lexer.takeName());
                lexer.expect("=");
            } else {
                place.key = ++itemCount;
            }
            store(place, readValue());
            // A separator may also stand before the closing brace.
            if (!lexer.accept(",") && !lexer.accept(";") && !lexer.isAt("}")) lexer.failExpected("',' or '}'");
        }
        return table;
    }

    double numberOf(const Value& value) const {
        if (!value.isNumber()) lexer.fail("Arithmetic on a " + std::string(value.kindName()));
        return value.number();
    }

    double finite(double number) const {
        if (!std::isfinite(number)) lexer.fail("Number out of range");
        return number;
    }

    Lexer lexer;
    const TablePtr& root;
    std::unordered_map<TablePtr, int>& levels;
    std::size_t& copiedBytes;
};

}  // namespace

Value readTableText(std::string_view text, std::string_view fileName, Table& globals) {
    TableTextReader::Memory memory(globals);
    return TableReader(text, fileName, 1, memory).read();
}

TableTextReader::TableTextReader(std::string fileName, Table& globals)
    : name(std::move(fileName)), memory(std::make_unique<Memory>(globals)) {}

// Defined here because Memory is incomplete in the header and unique_ptr needs the whole type to
// delete it.
TableTextReader::~TableTextReader() = default;

Value TableTextReader::read(std::string_view piece, int firstLine) {
    return TableReader(piece, name, firstLine, *memory).read();
}

}  // namespace cw
