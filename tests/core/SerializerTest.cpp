/*
 * Checks the exact text that tables are saved as, in Lua assignments and in JSON. Most Lua cases
 * go through expectText, which also reads the text back, so writer and reader are held to the same
 * format. Other cases cover the choice between long, compact and inline layout, and values that
 * cannot be written.
 */
#include <gmock/gmock.h>

#include "core/Json.h"
#include "core/Log.h"
#include "core/Strings.h"
#include "support/Data.h"

namespace cw {
namespace {

/// Expects the exact text, and that reading it gives the value back.
void expectText(const std::string& text, const std::string& expected, std::string_view name, const Value& value) {
    EXPECT_EQ(text, expected);
    Table globals;
    readTableText(text, "written", globals);
    // Compares printed contents because tables are equal only when they are the same table.
    EXPECT_EQ(table::tostring(globals[name]), table::tostring(value));
}

TEST(Serializer, WritesHighScoresLineByLine) {
    // Fields come out sorted by name whatever their order in the source, which keeps the text
    // stable.
    const Value scores = valueOf("{{score = 1520, name = '', games = 12}, {score = 980, name = '', games = 7}}");
    expectText(serializeTable("secretScores", scores.table()), R"(secretScores = secretScores or {}
secretScores[1] = secretScores[1] or {}
secretScores[1].games = 12
secretScores[1].name = ""
secretScores[1].score = 1520
secretScores[2] = secretScores[2] or {}
secretScores[2].games = 7
secretScores[2].name = ""
secretScores[2].score = 980

)",
               "secretScores", scores);
    // Even an empty table is declared, so reading the text creates it.
    EXPECT_EQ(serializeTable("secretScores", {}), "secretScores = secretScores or {}\n\n");
    EXPECT_EQ(serializeTableReturnStyle({}), "return {}\n");
}

TEST(Serializer, WritesCutscenesCompactFromTheThirdLevel) {
    const Value scenes = valueOf(R"({[3655] = {id = "intro", idx = 3655, class = "TasksAnimation", sequential = true,
        actors = {"hero"}, none = {}, tasks = {{class = "WalkToTask", target = {y = 900, x = 1250}, list = {2, 3}}}}})");
    // With 3 as the limit, the outer table and each scene are written as assignments, and tables
    // inside a scene in braces. The empty one still gets an "or {}" line, and the short tables
    // deep inside a task fit on one line.
    expectText(serialize("animationsDesc", scenes, 3),
               "animationsDesc = animationsDesc or {}\n"
               "animationsDesc[3655] = animationsDesc[3655] or {}\n"
               "animationsDesc[3655].actors = {\n\t\"hero\",\n}\n"
               "animationsDesc[3655].class = \"TasksAnimation\"\n"
               "animationsDesc[3655].id = \"intro\"\n"
               "animationsDesc[3655].idx = 3655\n"
               "animationsDesc[3655].none = animationsDesc[3655].none or {}\n"
               "animationsDesc[3655].sequential = true\n"
               "animationsDesc[3655].tasks = {\n\t{\n\t\tclass = \"WalkToTask\",\n\t\tlist = { 2, 3, },\n"
               "\t\ttarget = { x=1250, y=900, },\n\t},\n}\n",
               "animationsDesc", scenes);
}

TEST(Serializer, QuotesKeysAndStringsAndSortsNaturally) {
    // Reserved words and names with spaces need brackets and quotes. The zero byte is written with
    // three digits, since with fewer the "1" after it would be read as part of the escape.
    const Value value = valueOf(R"({["end"] = 1e15, ["a b"] = -0.1, [1.5] = 0.6, [true] = false,
        item10 = "\"\\\n\r\0001é", item2 = 1250})");
    expectText(serialize("t", value),
               "t = t or {}\nt.item2 = 1250\nt.item10 = \"\\\"\\\\\\\n\\r\\0001é\"\nt[1.5] = 0.6\n"
               "t[\"a b\"] = -0.1\nt[\"end\"] = 1e+15\nt[true] = false\n",
               "t", value);
    EXPECT_EQ(strings::naturalCompare("abc", "ab"), 1);
    // Runs of digits compare as numbers, so leading zeros do not count. This is also why item2
    // precedes item10.
    EXPECT_EQ(strings::naturalCompare("7", "07"), 0);

    value.table().set(Table(), 1);
    EXPECT_EQ(faultOf([&] { serialize("t", value); }), "Trying to serialize a key that is a table");
}

TEST(Serializer, KeepsAtMostThirtyItemsInline) {
    Table list = Table::listOf(std::vector<Value>(30, 1));
    EXPECT_THAT(serialize("", list, 0), testing::StartsWith("{ 1, 1, "));
    // The thirty-first item switches the list to one item per line.
    list.push(1);
    EXPECT_THAT(serialize("", list, 0), testing::StartsWith("{\n\t1,\n"));
    // The two marker keys override the layout for their own table and are not written themselves.
    EXPECT_EQ(serialize("t", valueOf("{1, __allowCompactSerialize = true, __allowInlineSerialize = false}")),
              "t = {\n\t1,\n}\n");
}

TEST(Serializer, WritesASharedTableOnceAndReportsWhatItLeavesOut) {
    const Value shared = valueOf("{1}");
    const Value value = Table{{"a10", shared}, {"a9", shared}};
    // In natural order a9 comes before a10, so a9 gets the contents and a10 refers back to it.
    // Reading restores one shared table.
    expectText(serialize("t", value), "t = t or {}\nt.a9 = t.a9 or {}\nt.a9[1] = 1\nt.a10 = t.a9\n", "t", value);
    // A name that another begins with comes first, and so its lines come before those that refer to it.
    const Value prefixed = Table{{"c0", shared}, {"c", shared}};
    expectText(serialize("t", prefixed), "t = t or {}\nt.c = t.c or {}\nt.c[1] = 1\nt.c0 = t.c\n", "t", prefixed);

    Log log;
    std::string printed;
    // Each message replaces the previous one, so printed holds the latest only.
    log.outputs = {[&](Log::Priority, std::string_view message) { printed = message; }};
    // Within braces there is no earlier path to refer to, so the second appearance of the shared
    // table is left out and logged. The order here is by character, which puts a10 before a9.
    EXPECT_EQ(serialize("", value, 0, {.log = &log}), "{\n\ta10 = { 1, },\n}");
    EXPECT_EQ(printed, "Error: value marked as 'illegal' ({1})");
    EXPECT_EQ(serialize("gone", {}, neverCompact, {.log = &log}), "");
    EXPECT_EQ(printed, "Variable 'gone' does not exist");
}

TEST(Json, WritesAndReadsBack) {
    EXPECT_EQ(serializeToJSON(valueOf("{1, 2}"), true), "[\n\t1, \n\t2\n]");
    // An empty table is written as an array, since nothing tells it apart from an empty list.
    EXPECT_EQ(serializeToJSON(valueOf("{a = {}}"), true), "{\n\t\"a\": [\n\t]\n}");
    const std::string text = R"({"a":[1,2.5,true],"b":"\"\\\n\u0001"})";
    EXPECT_EQ(serializeToJSON(parseJSON(text)), text);
}

TEST(Json, RefusesWhatItCannotHold) {
    // JSON has no form for a table that mixes list items with named fields.
    EXPECT_EQ(faultOf([] { serializeToJSON(valueOf("{1, a = 2}")); }),
              "Cannot serialize a key of type 'number' key: '1");
    const Value circle = Table();
    circle.table().push(circle);
    EXPECT_EQ(faultOf([&] { serializeToJSON(circle); }), "Trying to save a recursive table into JSON. Impossibru!");
    // Emptying the table breaks the circle it forms with itself.
    circle.table() = {};
    EXPECT_THROW(parseJSON("{\"a\":"), Fault);
    // The brackets match, so it is the depth alone that is refused.
    EXPECT_THROW(parseJSON(std::string(100'000, '[') + std::string(100'000, ']')), Fault);
}

}  // namespace
}  // namespace cw
