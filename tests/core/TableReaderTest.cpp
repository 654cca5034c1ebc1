/*
 * Checks the reader that loads Lua-like text as pure data: assignments, tables, constants and
 * simple arithmetic, but no calls or control flow. A failure is a fault that starts with the
 * source name and line, and errorOf returns its text. The later tests feed it oversized, cut and
 * scrambled input, which must fail in that same way.
 */
#include <gmock/gmock.h>

#include "core/Random.h"
#include "support/Data.h"

namespace cw {
namespace {

using testing::ContainsRegex;
using testing::StartsWith;

// Starts from an empty table each time, so no case sees another's names.
std::string read(std::string_view text) {
    Table globals;
    readTableText(text, "file", globals);
    return table::tostring(globals);
}

// Gives "" when the text reads without a fault.
std::string errorOf(const std::string& text) {
    return faultOf([&] { read(text); });
}

std::string repeated(std::string_view text, int times) {
    std::string result;
    while (times-- > 0) result += text;
    return result;
}

TEST(TableReader, ReadsEveryForm) {
    // A leading byte order mark is skipped. "a = a or {}" keeps an existing table, and assigning a
    // table shares it, so b.x also changes a, and the second print of it shows as <table>.
    const std::pair<const char*, const char*> cases[] = {
        {"\xEF\xBB\xBF-- note\r\na = 1 -- more\n--[[ long\nnote ]] b = true", "{a=1,b=true}"},
        {"a = {0xbfc1e6, -2, .5, 1e+15, 4/3*3, 2 - (1 - 3), -math.pi / math.pi}", "{a={12567014,-2,0.5,1e+15,4,4,-1}}"},
        {R"(a = ' it\'s -- \065\t ')", "{a=\" it's -- A\t \"}"},
        {"a = {b = {{}}} a.b[1][\"c d\"] = false", "{a={b={{[\"c d\"]=false}}}}"},
        {"a = {1} a = a or {} b = b or {} A = 2", "{A=2,a={1},b={}}"},
        {"a = {} b = a b.x = 1", "{a={x=1},b=<table>}"},
        {"n = 2 a = {n, n = n; [n] = 'x', [true] = 1,}", "{a={2,\"x\",[true]=1,n=2},n=2}"},
        {"a = 1 a = nil", "{}"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(read(text), expected);
}

TEST(TableReader, RefusesWhatIsNotDataAndNamesTheLine) {
    for (const char* text : {"os.execute('x')",
                             "a = f()",
                             "a = function() end",
                             "while true do end",
                             "a = unknown",
                             "a.b = 1",
                             "a = {1 2}",
                             "a = 'open",
                             "a = 1x",
                             "a = 1e999",
                             "a = 1/0",
                             "a = '\\999'",
                             "a = 1 + 'x'",
                             "a = {[{}] = 1}",
                             "a = {1, nil}",
                             "return 1 a = 2",
                             "--[[ open",
                             "a = {} a[1e18] = 1",
                             "a = {[4000000000] = 1}",
                             "a = {} a.b = a",
                             "a = {} b = {{a}} a.c = b"}) {
        EXPECT_THAT(errorOf(std::string("ok = 'two\\\nlines'\n") + text), StartsWith("file:3: ")) << text;
    }
}

TEST(TableReader, RefusesDepthAndBulkHoweverTheyAreBuilt) {
    constexpr int many = 100'000;
    // Depth can come from brackets, signs or index chains, but also from flat text: each "a = {a,
    // a}" wraps the previous table once more, and b.c extends a chain through an alias.
    for (const std::string& text :
         {"a = " + repeated("{", many), "a = " + repeated("(", many), "a = " + repeated("- ", many),
          "a = {} b = " + repeated("a[", many), "a = {}" + repeated(" a = {a, a}", many),
          "a = {} b = a" + repeated(" b.c = {} b = b.c", many)}) {
        EXPECT_EQ(errorOf(text), "file:1: Nested too deeply") << text.substr(0, 40);
    }
    // About 300 KB of text would ask for 100 000 copies of 100 000 letters, so the limit is on
    // what is produced, not on what is read.
    EXPECT_EQ(errorOf("s = '" + repeated("x", many) + "' a = {" + repeated("s,", many) + "}"),
              "file:1: Too much repeated text");
}

TEST(TableReader, ReadInPiecesKeepsItsLimitsForTheWholeAndEachPieceFailsAlone) {
    constexpr int many = 100'000;
    Table globals;
    TableTextReader reader("file", globals);
    reader.read("s = '" + repeated("x", many) + "' a = {} a.b = {}");
    // The number is the line at which the piece starts, so errors point into the surrounding file.
    // The failure leaves the tables read earlier intact.
    EXPECT_EQ(faultOf([&] { reader.read("a.b.c =", 7); }), "file:7: Expected a value before the end");
    int failedAt = 0;
    for (int piece = 1; piece <= 200 && failedAt == 0; ++piece) {
        if (!faultOf([&] { reader.read("a[" + std::to_string(piece) + "] = s"); }).empty()) failedAt = piece;
    }
    // 16 MB is 16 777 216 bytes: 167 copies take 16 700 000, and the next one would pass the
    // limit.
    EXPECT_EQ(failedAt, 168) << "each piece copies 100 000 letters, and 16 MB of copies are allowed in all";
    EXPECT_TRUE(globals["a"]["b"].table().empty());
    EXPECT_EQ(globals["a"].table().at(167).string().size(), std::size_t(many));
}

TEST(TableReader, SurvivesTruncatedAndScrambledText) {
    const std::string whole = R"({ name = "a\"b\000", list = {1, -2.5e3, 0xff}, ["k"] = {x = 4/3, y = true} })";
    // No proper beginning of the table is complete, so each cut must be reported, the empty one
    // included.
    for (std::size_t length = 0; length < whole.size(); ++length) {
        EXPECT_THAT(errorOf("return " + whole.substr(0, length)), StartsWith("file:1: ")) << length;
    }
    Random random;
    for (int round = 0; round < 3000; ++round) {
        std::string text = "a = " + whole;
        for (int i = 0; i <= round % 40; ++i) {
            // Odd rounds reuse characters of the text, which keeps it close to valid, and even
            // rounds use any byte. Between 1 and 40 characters change per round.
            random.pick(text) = round % 2 ? random.pick(whole) : static_cast<char>(random.index(256));
        }
        const std::string error = errorOf(text);
        // Some scrambled texts are still valid, so a round may succeed, but a failure has to name
        // its line.
        if (!error.empty()) {
            EXPECT_THAT(error, ContainsRegex("^file:[0-9]+: "));
        }
    }
}

}  // namespace
}  // namespace cw
