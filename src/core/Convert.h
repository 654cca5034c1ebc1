#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/Color.h"
#include "core/Fault.h"
#include "core/Geometry.h"
#include "core/Table.h"

// The edge between data and typed code. `fromValue<T>` throws a `Fault` for a value that does not fit.
//
// - A record converts when it has `static T fromTable(const Table&)`.
// - An enum converts when `enumNames(T)`, declared beside it, lists its names in order.
// - Any other type can have `static T fromValue(const Value&)`, and `Value toValue() const` for the way back.

namespace cw {

/// A number given as itself, as {min, max} or as {min = a, max = b}.
struct Range {
    double min = 0;
    double max = 0;

    static Range fromValue(const Value& value);
    Value toValue() const;
};

/// From {x = 1, y = 2} or {1, 2}; a missing coordinate is 0.
Vec2 makePoint(const Value& value);
/// From {x, y, width, height}, as a list or by name.
Rect toRect(const Value& value);
/// From 0xAARRGGBB, from {r =, g =, b =, a =}, or from a list of fractions: {r, g, b} or {a, r, g, b}.
Color toColor(const Value& value);

namespace detail {
template <class T, template <class...> class Template>
inline constexpr bool isA = false;
template <template <class...> class Template, class... Args>
inline constexpr bool isA<Template<Args...>, Template> = true;

int toInt(const Value& value);
std::size_t toEnumIndex(const Value& value, std::span<const char* const> names);
[[noreturn]] void failField(std::string_view key, const Fault& cause);

template <class T>
Handle<T> toHandle(const Value& value, Handle<T>*) {
    require(value.isAbsent() || value.isObject(), "Expected an object");
    return value.objectAs<T>();
}
}  // namespace detail

template <class T>
T fromValue(const Value& value) {
    if constexpr (std::same_as<T, Value>) {
        return value;
    } else if constexpr (std::same_as<T, bool>) {
        return value.isTrue();
    } else if constexpr (std::integral<T>) {
        return static_cast<T>(detail::toInt(value));
    } else if constexpr (std::floating_point<T>) {
        return value.number();
    } else if constexpr (std::same_as<T, std::string> || std::same_as<T, std::string_view>) {
        return value.isAbsent() ? T() : T(value.string());
    } else if constexpr (std::same_as<T, TablePtr>) {
        return value.isTrue() ? (value.table(), value.tablePtr()) : nullptr;
    } else if constexpr (std::same_as<T, Table>) {
        return value.table();
    } else if constexpr (std::same_as<T, Vec2>) {
        return makePoint(value);
    } else if constexpr (std::same_as<T, Rect>) {
        return toRect(value);
    } else if constexpr (std::same_as<T, Color>) {
        return toColor(value);
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<T>(detail::toEnumIndex(value, enumNames(T())));
    } else if constexpr (detail::isA<T, std::optional>) {
        // Data switches an optional setting off with false.
        const bool isSet = std::same_as<T, std::optional<bool>> ? !value.isAbsent() : value.isTrue();
        return isSet ? T(fromValue<typename T::value_type>(value)) : T();
    } else if constexpr (detail::isA<T, std::vector>) {
        T items;
        for (const Value& item : value.table().list()) items.push_back(fromValue<typename T::value_type>(item));
        return items;
    } else if constexpr (detail::isA<T, std::map>) {
        T entries;
        value.table().forEach([&](const Value& key, const Value& item) {
            entries.emplace(fromValue<typename T::key_type>(key), fromValue<typename T::mapped_type>(item));
        });
        return entries;
    } else if constexpr (detail::isA<T, Handle>) {
        return detail::toHandle(value, static_cast<T*>(nullptr));
    } else if constexpr (requires { T::fromTable(value.table()); }) {
        return T::fromTable(value.table());
    } else {
        return T::fromValue(value);
    }
}

/// The way back into data. Records without a `toValue` read as absent.
template <class T>
Value toValue(const T& typed) {
    if constexpr (std::is_enum_v<T>) {
        return enumNames(T())[static_cast<std::size_t>(typed)];
    } else if constexpr (std::same_as<T, Vec2>) {
        return Table{{"x", typed.x}, {"y", typed.y}};
    } else if constexpr (std::same_as<T, Rect>) {
        return Table::listOf({typed.x, typed.y, typed.width, typed.height});
    } else if constexpr (std::same_as<T, Color>) {
        return Table{{"r", typed.r}, {"g", typed.g}, {"b", typed.b}, {"a", typed.a}};
    } else if constexpr (detail::isA<T, std::optional>) {
        return typed ? toValue(*typed) : Value();
    } else if constexpr (detail::isA<T, std::vector>) {
        Table items;
        for (const auto& item : typed) items.push(toValue(item));
        return items;
    } else if constexpr (detail::isA<T, std::map>) {
        Table entries;
        for (const auto& [key, item] : typed) entries.set(toValue(key), toValue(item));
        return entries;
    } else if constexpr (detail::isA<T, Handle>) {
        return typed.get();
    } else if constexpr (requires { typed.toValue(); }) {
        return typed.toValue();
    } else if constexpr (std::convertible_to<T, Value>) {
        return typed;
    } else {
        return {};
    }
}

/// A field that must be there, unless `T` is optional, a flag or a text.
template <class T>
T fieldOf(const Table& table, std::string_view key) {
    try {
        return fromValue<T>(table[key]);
    } catch (const Fault& cause) {
        detail::failField(key, cause);
    }
}

template <class T>
T fieldOf(const Table& table, std::string_view key, T fallback) {
    return table.has(key) ? fieldOf<T>(table, key) : std::move(fallback);
}

/// Overwrites `target` when the table has the field.
template <class T>
void readField(const Table& table, std::string_view key, T& target) {
    if (table.has(key)) target = fieldOf<T>(table, key);
}

}  // namespace cw
