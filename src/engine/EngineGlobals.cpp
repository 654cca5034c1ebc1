/*
 * Builds the function tables that expression text calls. Functions read their arguments by
 * position and convert them on each call. Those that need the engine hold a reference to it, so
 * the engine must outlive the tables.
 */
#include "engine/EngineGlobals.h"

#include "core/Arguments.h"
#include "core/Convert.h"
#include "core/Json.h"
#include "engine/Engine.h"
#include "engine/services/Services.h"
#include "engine/text/Texts.h"

namespace cw {
namespace {

constexpr int bitMaskCount = 32;

std::string textAt(Arguments arguments, std::size_t i) {
    return fromValue<std::string>(argumentAt(arguments, i));
}

/// Whether a range table gives that bound, by name or else at its list position, where `Range` looks for it.
bool hasBound(const Value& range, std::string_view name, int position) {
    const Table& bounds = range.table();
    return !(bounds.has(name) ? bounds[name] : bounds.at(position)).isAbsent();
}

// No argument, or a table with neither bound, gives a plain draw. Otherwise (5) draws from 1 to 5,
// (0.5) from 0 to 0.5 and (3, 7) from 3 to 7. A true third argument draws through `fraction`
// instead.
double drawRandom(Random& random, Arguments arguments) {
    const Value& first = argumentAt(arguments, 0);
    const Value& second = argumentAt(arguments, 1);
    if (first.isAbsent()) return random();
    if (first.isTable() && !hasBound(first, "min", 1) && !hasBound(first, "max", 2)) return random();

    Range range = Range::fromValue(first);
    if (second.isNumber()) {
        // A second number replaces the upper bound, even one that a table gave.
        range.max = second.number();
    } else if (first.isNumber() || !hasBound(first, "max", 2)) {
        // A table with only its lower bound counts as that one bound, not as a range up to 0.
        require(range.min >= 0, "The range must be >= 0");
        // A single number arrives in `min` and becomes the upper bound here; the lower one is 1,
        // or 0 when the number is below 1. `{min = 3}` therefore draws from 1 to 3.
        range = {range.min >= 1 ? 1.0 : 0.0, range.min};
    }
    return argumentAt(arguments, 2).isTrue() ? random.fraction(range.min, range.max) : random(range);
}

}  // namespace

void addEngineFunctions(Engine& engine, Table& functions) {
    // `bit1` is 1, `bit2` is 2 and `bit32` is 2147483648. The shifted 1 is unsigned because the
    // last value does not fit a signed 32-bit number.
    for (int bit = 1; bit <= bitMaskCount; ++bit) functions.set("bit" + std::to_string(bit), 1U << (bit - 1));

    const auto add = [&](std::string_view name, Function function) {
        functions.set(name, Value::function(std::move(function)));
    };
    add("getUnitWidth", [&engine](Arguments) { return engine.getUnitWidth(); });
    add("getUnitHeight", [&engine](Arguments) { return engine.getUnitHeight(); });
    add("getText", [&engine](Arguments given) { return engine.texts().getText(textAt(given, 0)); });
    add("hasText", [&engine](Arguments given) { return engine.texts().hasText(textAt(given, 0)); });
    add("_iOS", [&engine](Arguments given) {
        // The global is read at each call, so a data module may still set it after this table is
        // built.
        return engine.globals["iOS"].isTrue() ? argumentAt(given, 0) : argumentAt(given, 1);
    });
    add("openInBrowser", [&engine](Arguments given) {
        // The link is one table argument, whose first three list entries are passed on as texts.
        const Arguments link = argumentAt(given, 0).table().list();
        return engine.services().links.openInBrowser(textAt(link, 0), textAt(link, 1), textAt(link, 2));
    });
}

Table makeMathLibrary(Engine& engine) {
    return {{"pi", pi},
            {"Random", Value::function([&engine](Arguments given) { return drawRandom(engine.random, given); })}};
}

Table makeJsonLibrary() {
    return {{"encode", Value::function([](Arguments given) { return toValue(serializeToJSON(argumentAt(given, 0))); })},
            {"decode", Value::function([](Arguments given) { return parseJSON(textAt(given, 0)); })}};
}

}  // namespace cw
