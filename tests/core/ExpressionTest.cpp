/*
 * Checks the small expression language in its three uses: single values, field lists and sequences
 * of statements. The fixture is itself the global scope, so names that are not parameters are
 * looked up in, and written to, its table. The tryParse functions turn errors into an absent
 * value, whereas compiled statements throw when they are evaluated.
 */
#include <gtest/gtest.h>

#include "core/ClassRegistry.h"
#include "core/Expression.h"
#include "core/Log.h"
#include "core/TesselObject.h"
#include "support/Data.h"

namespace cw {
namespace {

struct Counter : TesselObject {
    static void describe(ClassInfo<Counter>& info) {
        info.field("count", &Counter::count);
        info.method("add", &Counter::add);
    }
    int add(int amount) { return count += amount; }

    int count = 0;
};

struct ExpressionTest : testing::Test, GlobalScope {
    Value getGlobal(std::string_view name) override { return globals[name]; }
    void setGlobal(std::string_view name, const Value& value) override { globals.set(name, value); }

    Table globals{{"level", valueOf("{list = {10, 20}, done = false}")}};
};

TEST_F(ExpressionTest, EvaluatesWithTheUsualPrecedenceAndFailsSilently) {
    // Multiplication and division go first: 10 - 2 - (3 * -2 / 4) is 8 + 1.5 = 9.5. "not" binds
    // tighter than "==", so "not 1 == 2" compares false with 2, and "and" binds tighter than "or".
    // The text with nobody.field after a false "and" gives false because its right side is not
    // evaluated. Broken text gives an absent value.
    const std::pair<const char*, Value> cases[] = {
        {"10 - 2 - 3 * -2 / 4", 9.5},
        {"not level.done and level.list[2] >= 20", true},
        {"not 1 == 2", false},
        {"1 or 2 and nil", 1},
        {"level.done and nobody.field", false},
        {"(nil or 'a') < 'b'", true},
        {"0 ~= false", true},
        {"nobody.field", {}},
        {"1 +", {}},
        {"1 2", {}},
        {"'a' * 2", {}},
        {"level:missing()", {}},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(tryParse(*this, text), expected) << text;
    EXPECT_EQ(tryParse(*this, 5), Value(5));
    // Deep nesting must end as a quiet failure too, not exhaust the stack.
    EXPECT_EQ(tryParse(*this, std::string(100'000, '(')), Value());
}

TEST_F(ExpressionTest, WrapsFieldListsInBraces) {
    EXPECT_EQ(table::tostring(tryParseAsTable(*this, "x = 1, color = 0xff")), "{color=255,x=1}");
    EXPECT_EQ(table::tostring(tryParseAsTable(*this, "{x = 1, level.done == false}")), "{true,x=1}");
    // Only a brace as the very first character stops the wrapping. With a space before it, the
    // table becomes the first item of a new one.
    EXPECT_EQ(table::tostring(tryParseAsTable(*this, " {x = 1}")), "{{x=1}}");
}

TEST_F(ExpressionTest, RunsStatementsInOrderOnObjectsAndGlobals) {
    Log log;
    ClassRegistry classes(log);
    classes.deriveTesselClass<Counter, TesselObject>("Counter");
    auto counter = classes.construct<Counter>("Counter");
    const Value arguments[] = {*counter};

    // Semicolons between statements are optional. The count goes from 2 to 5 before total reads
    // it.
    const auto steps = Expression::compileStatements("actor.count = 2 actor:add(3); total = actor.count", {"actor"});
    steps.value().evaluate(*this, arguments);
    EXPECT_EQ(counter->count, 5);
    EXPECT_EQ(globals["total"], Value(5));
    // A condition with an absent value holds, whereas one that is false, such as 5 < 5, does not.
    EXPECT_TRUE(Expression::compile("actor.unset", {"actor"})->holds(*this, arguments));
    EXPECT_FALSE(Expression::compile("actor.count < 5", {"actor"})->holds(*this, arguments));
    EXPECT_FALSE(Expression::compileStatements("level.done"));
    // A colon call on a missing object is skipped, while a dot call on it is a fault.
    EXPECT_NO_THROW(Expression::compileStatements("nobody:add(1)")->evaluate(*this, {}));
    EXPECT_THROW(Expression::compileStatements("nobody.add(1)")->evaluate(*this, {}), Fault);

    // The argument does not keep the counter alive, so running the same steps again is a fault.
    counter.reset();
    EXPECT_THROW(steps->evaluate(*this, arguments), Fault);
}

}  // namespace
}  // namespace cw
