#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "core/Handle.h"

namespace cw {

class Table;
class TesselObject;
class Value;

using TablePtr = std::shared_ptr<Table>;
using Arguments = std::span<const Value>;
using Function = std::function<Value(Arguments)>;

/// What data can hold. Tables, objects and functions are held by reference and compare by identity.
class Value {
public:
    enum class Kind { Absent, Boolean, Number, String, Table, Object, Function };

    Value();
    Value(std::same_as<bool> auto flag) : Value() { setBoolean(flag); }
    template <class Number>
    requires(std::is_arithmetic_v<Number> && !std::same_as<Number, bool>) Value(Number number) : Value() {
        setNumber(static_cast<double>(number));
    }
    Value(std::string text);
    Value(std::string_view text);
    Value(const char* text);
    /// A null pointer gives the absent value.
    Value(TablePtr table);
    Value(Table table);
    Value(TesselObject& object);
    /// A null pointer gives the absent value.
    Value(TesselObject* object);
    static Value function(Function function);

    Value(const Value&);
    Value(Value&&) noexcept;
    Value& operator=(Value other) noexcept;
    ~Value();

    /// The value that every missing field reads as.
    static const Value& absent();

    Kind kind() const { return static_cast<Kind>(data.index()); }
    /// "nil", "boolean", "number", "string", "table" (objects too) or "function".
    std::string_view kindName() const;
    bool isAbsent() const { return kind() == Kind::Absent; }
    bool isBoolean() const { return kind() == Kind::Boolean; }
    bool isNumber() const { return kind() == Kind::Number; }
    bool isString() const { return kind() == Kind::String; }
    bool isTable() const { return kind() == Kind::Table; }
    bool isObject() const { return kind() == Kind::Object; }
    bool isCallable() const { return kind() == Kind::Function; }
    /// Exactly false, as opposed to absent.
    bool isFalse() const { return isBoolean() && !isTrue(); }
    /// Everything counts as true but absent and false: 0 and "" do too.
    bool isTrue() const;

    /// These throw a `Fault` when the value is of another kind.
    double number() const;
    const std::string& string() const;
    Table& table() const;
    Value call(Arguments arguments = {}) const;

    /// Null unless the value is a table.
    TablePtr tablePtr() const;
    /// Null unless the value is an object that still exists.
    TesselObject* object() const;
    template <class T>
    T* objectAs() const {
        return dynamic_cast<T*>(object());
    }

    /// A field of a table; absent when the value is no table. Chains: `desc["bonus"]["textId"]`.
    const Value& operator[](std::string_view key) const;

    /// The ordinary text form: a string as it is, a number with at most 14 significant digits, "nil", "true".
    std::string toString() const;

    bool operator==(const Value& other) const;
    /// An order among all values, by kind first.
    bool operator<(const Value& other) const;

private:
    void setBoolean(bool flag);
    void setNumber(double number);
    const void* identity() const;
    [[noreturn]] void failKind(std::string_view expected) const;

    std::variant<std::monostate, bool, double, std::string, TablePtr, Handle<TesselObject>,
                 std::shared_ptr<const Function>>
        data;
};

}  // namespace cw
