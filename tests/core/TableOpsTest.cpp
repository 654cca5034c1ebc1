/*
 * Checks the table and string helpers, especially what they share, what they skip and where they
 * stop. Tables compare by identity here, so EXPECT_EQ on two of them asks whether they are the
 * same table, not whether they look alike.
 */
#include <gmock/gmock.h>

#include "core/Arguments.h"
#include "core/Strings.h"
#include "core/TableOps.h"
#include "support/Data.h"

namespace cw {
namespace {

using testing::ElementsAre;

TEST(TableOps, CopiesAsDeepAsAsked) {
    const Value source = valueOf("{a = {b = {}}}");
    // By default only the outer table is copied, and nested ones stay shared. Each further level
    // asked for separates one more layer.
    EXPECT_EQ((*table::copy(source.table()))["a"], source["a"]);
    const Value two = table::copy(source.table(), 2);
    EXPECT_NE(two["a"], source["a"]);
    EXPECT_EQ(two["a"]["b"], source["a"]["b"]);

    // Makes the table contain itself. A deep copy has to point back to the copy, not the source,
    // and a recursive search has to end.
    source["a"].table().set("root", source);
    const Value all = table::copy(source.table(), table::deep);
    EXPECT_NE(all["a"]["b"], source["a"]["b"]);
    EXPECT_EQ(all["a"]["root"], all);
    EXPECT_FALSE(table::contains(all.table(), 1, {.recursive = true}));
    EXPECT_TRUE(table::contains(all.table(), "b", {.recursive = true, .keys = true}));
    // Breaks both circles before the tables go out of scope.
    for (const Value& circle : {source, all}) circle.table() = {};
}

TEST(TableOps, MergesTablesEvenWithoutOverwriting) {
    const Value target = valueOf("{x = 1, y = 2, z = {a = 1}}");
    // Without overwriting, y keeps 2 and z.a keeps 1, but a table still replaces the plain value
    // in x, and z gains the missing b.
    table::copy_into(target.table(), valueOf("{x = {5}, y = 9, z = {a = 9, b = 2}}").table(), table::deep, false);
    EXPECT_EQ(table::tostring(target), "{x={5},y=2,z={a=1,b=2}}");
}

TEST(TableOps, EditsTheListPartAndLeavesTheRest) {
    Table list = valueOf("{'A', 'A', 'B', 'A', 'C', key = 'A'}").table();
    EXPECT_EQ(table::remove_item(list, "A"), 1u);
    EXPECT_EQ(table::remove_item(list, "A", true), 2u);
    table::push_front(list, 1);
    // Appending a list to itself must stop at the original length: {1, "B", "C"} becomes six
    // items, not an endless list.
    table::append_table(list, list);
    EXPECT_EQ(table::pop_front(list), Value(1));
    EXPECT_EQ(table::pop_back(list), Value("C"));
    // The list no longer contains "A", but the named field does, and that counts as a duplicate.
    // copy_unique gathers named values as well.
    EXPECT_FALSE(table::insert_if_unique(list, "A"));
    EXPECT_EQ(table::tostring(list), R"({"B","C",1,"B",key="A"})");
    EXPECT_EQ(table::tostring(table::copy_unique(list)), R"({"B","C",1,"A"})");
    EXPECT_EQ(table::max_index(valueOf("{[2] = 0, [7] = 'x', s = 1}").table()), std::pair(7.0, Value("x")));
}

TEST(TableOps, UnpacksAListToFourOrTenArguments) {
    const auto unpacked = [](std::size_t count) {
        std::vector<Value> items;
        for (std::size_t i = 1; i <= count; ++i) items.emplace_back(static_cast<double>(i));
        return unpack10(Table::listOf(items));
    };
    // Up to four items are padded to four and more than that to ten, while longer lists keep their
    // length.
    EXPECT_THAT(unpacked(2), ElementsAre(Value(1), Value(2), Value(), Value()));
    EXPECT_EQ(unpacked(0).size(), 4u);
    EXPECT_EQ(unpacked(4).size(), 4u);
    EXPECT_EQ(unpacked(5).size(), 10u);
    EXPECT_TRUE(unpacked(5)[5].isAbsent());
    EXPECT_EQ(unpacked(12).size(), 12u);
    EXPECT_EQ(unpacked(12)[11], Value(12));
}

TEST(Strings, SplitsAndMatchesAtTheEdges) {
    EXPECT_THAT(strings::split("a,b,,c", ','), ElementsAre("a", "b", "", "c"));
    // An empty part at the very start is dropped, but those in the middle and at the end are kept.
    EXPECT_THAT(strings::split(",a,", ','), ElementsAre("a", ""));
    EXPECT_THAT(strings::split("", ','), ElementsAre(""));
    EXPECT_FALSE(strings::ends_with("a", ""));
    // The search starts after two characters, and the result gives the first and last position,
    // counted from 1.
    EXPECT_THAT(strings::contains("abab", "ab", 2), testing::Optional(testing::Pair(3, 4)));
}

}  // namespace
}  // namespace cw
