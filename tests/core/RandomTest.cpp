/*
 * Checks random draws and weighted choices by repeating them 2000 times and looking at the values
 * or shares that result. No seed is fixed here, so the expectations leave room for chance.
 */
#include <gmock/gmock.h>

#include <set>

#include "core/Curves.h"
#include "core/Random.h"
#include "core/Weighted.h"
#include "support/Data.h"

namespace cw {
namespace {

using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::Ge;
using testing::Lt;
using testing::SizeIs;

constexpr int drawCount = 2000;

// Keeps distinct numbers only, in ascending order. Whole-number ranges shrink to a few entries,
// while a set as large as drawCount shows that no draw repeated, as expected of fractions.
std::set<double> drawn(auto draw) {
    std::set<double> numbers;
    for (int i = 0; i < drawCount; ++i) numbers.insert(draw());
    return numbers;
}

TEST(Random, IsWholeOrFractionalByItsBounds) {
    Random random;
    EXPECT_THAT(drawn([&] { return random(3); }), ElementsAre(1, 2, 3));
    EXPECT_THAT(drawn([&] { return random(1, -1); }), ElementsAre(-1, 0, 1));
    EXPECT_THAT(drawn([&] { return random(0); }), ElementsAre(0));
    // A fractional bound gives fractions. A single bound counts up from 1, or from 0 when it is
    // below 1.
    EXPECT_THAT(drawn([&] { return random(0.5); }), AllOf(SizeIs(drawCount), Each(AllOf(Ge(0), Lt(0.5)))));
    EXPECT_THAT(drawn([&] { return random(2.5); }), AllOf(SizeIs(drawCount), Each(AllOf(Ge(1), Lt(2.5)))));
    EXPECT_EQ(faultOf([&] { random(-1); }), "The range must be >= 0");
}

TEST(Random, ChoosesByWeight) {
    Random random;
    // Returns the share of draws that satisfy isWanted. The choice yields the key when the table
    // maps keys to weights, and the entry when it lists tables with a "chance".
    const auto shareOf = [&](const char* text, auto isWanted) {
        const Value table = valueOf(text);
        int hits = 0;
        for (int i = 0; i < drawCount; ++i) hits += isWanted(randomFromWeightedTable(random, table.table(), "chance"));
        return static_cast<double>(hits) / drawCount;
    };
    const auto isMarked = [](const Value& entry) { return entry["marked"].isTrue(); };
    // The expected share is 3 / (3 + 1). Over 2000 draws the standard deviation is about 0.01, so
    // 0.04 leaves a wide margin.
    EXPECT_NEAR(shareOf("{a = 3, b = 1}", [](const Value& key) { return key == "a"; }), 0.75, 0.04);
    EXPECT_EQ(shareOf("{{chance = 0, marked = true}, {chance = 1}}", isMarked), 0);
    // When all weights are zero, the entries are equally likely instead of being a fault.
    EXPECT_NEAR(shareOf("{{chance = 0, marked = true}, {chance = 0}}", isMarked), 0.5, 0.04);
    for (const char* bad : {"{}", "{1, {chance = 1}}", "{{}}", "{0.5}", "{-1}"}) {
        EXPECT_THROW(shareOf(bad, isMarked), Fault) << bad;
    }
}

TEST(Random, SharesTheChosenWeightOut) {
    Random random;
    const Value items = valueOf("{{weight = 0}, {weight = 3}, {weight = 0}}");
    // Only the second item can be chosen. The flag then moves its weight of 3 to the others in
    // equal parts, 1.5 each, and leaves it at 0, which makes an immediate repeat impossible.
    EXPECT_EQ(math::getRandomItemFromWeightedList(random, items.table(), true), items.table().at(2));
    EXPECT_EQ(table::tostring(items), "{{weight=1.5},{weight=0},{weight=1.5}}");
    EXPECT_EQ(faultOf([&] { math::getRandomItemFromWeightedList(random, {}); }), "selectedWeight = 0 totalWeight = 0");
}

}  // namespace
}  // namespace cw
