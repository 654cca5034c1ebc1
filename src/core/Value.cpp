/*
 * Holds one of seven kinds in a variant whose index doubles as the Kind, so the variant, the enum
 * and the table of kind names must keep the same order. The accessors that return contents throw a
 * Fault on the wrong kind, while tablePtr, object and the index operator answer with null or
 * absent. Scalars compare by content and everything else by identity.
 */
#include "core/Value.h"

#include <fmt/format.h>

#include "core/Fault.h"
#include "core/Table.h"
#include "core/TesselObject.h"

namespace cw {

Value::Value() = default;
Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value::~Value() = default;
Value::Value(std::string text) : data(std::move(text)) {}
Value::Value(std::string_view text) : data(std::string(text)) {}
Value::Value(const char* text) : data(std::string(text)) {}
Value::Value(Table table) : data(std::make_shared<Table>(std::move(table))) {}
Value::Value(TesselObject& object) : data(Handle<TesselObject>(object)) {}

Value::Value(TablePtr table) {
    // Leaving null as absent means the table kind never starts out with a null pointer, which
    // table() relies on when it dereferences.
    if (table) data = std::move(table);
}

Value::Value(TesselObject* object) {
    // Only null at this point becomes absent. If the object is deleted later, the value remains of
    // the object kind and object() gives null.
    if (object) data = Handle<TesselObject>(object);
}

// Taking the argument by value keeps `value = value["field"]` safe.
Value& Value::operator=(Value other) noexcept {
    data = std::move(other.data);
    return *this;
}

Value Value::function(Function function) {
    Value result;
    result.data = std::make_shared<const Function>(std::move(function));
    return result;
}

const Value& Value::absent() {
    // Lives as long as the program, so lookups can return it by reference.
    static const Value nothing;
    return nothing;
}

void Value::setBoolean(bool flag) {
    data = flag;
}

void Value::setNumber(double number) {
    data = number;
}

std::string_view Value::kindName() const {
    static constexpr std::string_view names[] = {"nil", "boolean", "number", "string", "table", "table", "function"};
    return names[data.index()];
}

bool Value::isTrue() const {
    return isBoolean() ? std::get<bool>(data) : !isAbsent();
}

void Value::failKind(std::string_view expected) const {
    throw Fault(fmt::format("Expected a {}, got '{}'", expected, toString()));
}

double Value::number() const {
    if (!isNumber()) failKind("number");
    return std::get<double>(data);
}

const std::string& Value::string() const {
    if (!isString()) failKind("string");
    return std::get<std::string>(data);
}

Table& Value::table() const {
    if (!isTable()) failKind("table");
    return *std::get<TablePtr>(data);
}

Value Value::call(Arguments arguments) const {
    if (!isCallable()) failKind("function");
    // This copy keeps the function alive while it runs, even if it overwrites the value that held
    // it.
    const auto running = std::get<std::shared_ptr<const Function>>(data);
    return (*running)(arguments);
}

TablePtr Value::tablePtr() const {
    return isTable() ? std::get<TablePtr>(data) : nullptr;
}

TesselObject* Value::object() const {
    return isObject() ? std::get<Handle<TesselObject>>(data).get() : nullptr;
}

const Value& Value::operator[](std::string_view key) const {
    // A wrong kind gives absent, not a fault, so chained lookups need no checks in between.
    return isTable() ? table()[key] : absent();
}

const void* Value::identity() const {
    if (isTable()) return &table();
    // Taken from the handle, because object() is null for each deleted object and would make them
    // all look the same.
    if (isObject()) return std::get<Handle<TesselObject>>(data).identity();
    return isCallable() ? std::get<std::shared_ptr<const Function>>(data).get() : nullptr;
}

std::string Value::toString() const {
    switch (kind()) {
        case Kind::Absent:
            return "nil";
        case Kind::Boolean:
            return isTrue() ? "true" : "false";
        case Kind::Number:
            // 3.0 becomes 3, and 0.1 + 0.2 becomes 0.3.
            return fmt::format("{:.14g}", number());
        case Kind::String:
            return string();
        case Kind::Object:
            return object() ? object()->toString() : "<deleted>";
        default:
            return fmt::format("{}: {}", kindName(), identity());
    }
}

bool Value::operator==(const Value& other) const {
    if (kind() != other.kind()) return false;
    if (isBoolean()) return isTrue() == other.isTrue();
    if (isNumber()) return number() == other.number();
    if (isString()) return string() == other.string();
    // Absent values have a null identity and so equal each other.
    return identity() == other.identity();
}

bool Value::operator<(const Value& other) const {
    if (kind() != other.kind()) return kind() < other.kind();
    if (isBoolean()) return isTrue() < other.isTrue();
    if (isNumber()) return number() < other.number();
    if (isString()) return string() < other.string();
    // std::less orders unrelated pointers, which the plain operator doesn't guarantee. The order
    // follows addresses, so it can differ between runs.
    return std::less<>()(identity(), other.identity());
}

}  // namespace cw
