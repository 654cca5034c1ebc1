/*
 * Converts the values found in data into ranges, points, rectangles, colours, integers and enum
 * places. The record types share component, which lets data name a field or give it by position.
 * The functions in detail serve the templates of the header, and a value that does not fit ends in
 * a Fault.
 */
#include "core/Convert.h"

#include <fmt/format.h>

#include <limits>

namespace cw {
namespace {

/// A number that a record may hold under a name or at a list position.
double component(const Table& table, std::string_view name, int position, double fallback = 0) {
    // The name wins over the position, and positions count from 1.
    const Value& value = table.has(name) ? table[name] : table.at(position);
    return value.isAbsent() ? fallback : value.number();
}

}  // namespace

Range Range::fromValue(const Value& value) {
    // A plain 5 becomes {5, 5}. For a table nothing checks that min is below max: {2} gives {2,
    // 0}.
    if (value.isNumber()) return {value.number(), value.number()};
    return {component(value.table(), "min", 1), component(value.table(), "max", 2)};
}

Value Range::toValue() const {
    return Table{{"min", min}, {"max", max}};
}

Vec2 makePoint(const Value& value) {
    if (value.isAbsent()) return {};
    return {component(value.table(), "x", 1), component(value.table(), "y", 2)};
}

Rect toRect(const Value& value) {
    const Table& table = value.table();
    return {component(table, "x", 1), component(table, "y", 2), component(table, "width", 3),
            component(table, "height", 4)};
}

Color toColor(const Value& value) {
    if (value.isNumber()) {
        // Must come before the cast, which is undefined for a number outside the 32-bit range.
        require(value.number() >= 0 && value.number() <= 0xffffffff, "Expected a colour");
        return Color::hex(static_cast<std::uint32_t>(value.number()));
    }
    const Table& table = value.table();
    // Four items put alpha first: {0.5, 1, 0, 0} has red at 2 and alpha at 1, a half transparent
    // red. Otherwise red is at 1 and alpha falls back to 1.
    const int red = table.list().size() == 4 ? 2 : 1;
    return {component(table, "r", red), component(table, "g", red + 1), component(table, "b", red + 2),
            component(table, "a", red - 1, 1)};
}

namespace detail {

int toInt(const Value& value) {
    // Checked before the cast, which is undefined out of range. The cast then drops the fraction:
    // -2.7 gives -2.
    require(std::abs(value.number()) <= std::numeric_limits<int>::max(), "The number is out of range");
    return static_cast<int>(value.number());
}

// The index is cast straight to the enum, so the names must follow its values from 0 without gaps.
std::size_t toEnumIndex(const Value& value, std::span<const char* const> names) {
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (value.string() == names[i]) return i;
    }
    throw Fault(fmt::format("'{}' is none of '{}'", value.string(), fmt::join(names, "', '")));
}

// Each enclosing field adds its key in front, so nested failures read as a path from the outermost
// key inwards.
void failField(std::string_view key, const Fault& cause) {
    throw Fault(fmt::format("{}: {}", key, cause.what()));
}

}  // namespace detail
}  // namespace cw
