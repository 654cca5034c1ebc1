#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "core/GlobalScope.h"

namespace cw {

/// Compiled expression text: the small pieces of behaviour that shipped data holds. Saved files never come here.
///
/// It knows literals, table constructors, `not`, `and`, `or`, comparisons, `+ - * /`, `a.field`, `a[key]`,
/// `OV.function(...)` and `object:method(...)`. A name is an argument or else a global.
/// Objects are reached through `TesselObject::getField` and `setField`.
///
///     const auto condition = Expression::compile("not actor.visible", {"actor", "task"});
///     const Value arguments[] = {actor, task};
///     if (condition && condition->holds(engine, arguments)) ...
class Expression {
public:
    using Names = std::vector<std::string_view>;

    /// One value expression. Nothing when the text does not compile.
    static std::optional<Expression> compile(std::string_view text, const Names& argumentNames = {});
    /// Assignments and calls, parted by blanks or semicolons. Nothing when the text does not compile.
    static std::optional<Expression> compileStatements(std::string_view text, const Names& argumentNames = {});

    /// Unprotected: a failure, such as a field of an absent value, throws a `Fault`.
    Value evaluate(GlobalScope& globals, Arguments arguments = {}) const { return code(globals, arguments); }
    /// A condition holds unless it gives exactly false. Unprotected.
    bool holds(GlobalScope& globals, Arguments arguments = {}) const { return !evaluate(globals, arguments).isFalse(); }

    using Code = std::function<Value(GlobalScope&, Arguments)>;

private:
    explicit Expression(Code compiled) : code(std::move(compiled)) {}

    Code code;
};

/// The value of the text; absent, and silently so, when it does not compile or fails. A value that is not a string is
/// turned into its text first.
Value tryParse(GlobalScope& globals, const Value& text, const Expression::Names& argumentNames = {},
               Arguments arguments = {});
/// `tryParse` of a field list, "x = 1, y = 2", which is put in braces unless it begins with one.
Value tryParseAsTable(GlobalScope& globals, const Value& text, const Expression::Names& argumentNames = {},
                      Arguments arguments = {});

}  // namespace cw
