/*
 * Compiles short script text into nested `std::function` closures and runs them. `Compiler` goes
 * through the text once by recursive descent, taking tokens from its `Lexer`, and each parsing
 * method returns a closure for what it has just consumed. Nothing is evaluated until the finished
 * `Expression` is called with its globals and arguments. By then the compiler, its lexer and
 * perhaps the text are gone, so a closure has to own what it uses. A `Fault` thrown on the way
 * becomes an empty result in `compile`, `compileStatements` and the `tryParse` pair, while
 * `evaluate` lets it through.
 */
#include "core/Expression.h"

#include <algorithm>

#include "core/Fault.h"
#include "core/Lexer.h"
#include "core/TesselObject.h"

namespace cw {
namespace {

using Code = Expression::Code;
using Operand = const Value&;

// One binary operator. A higher `precedence` binds tighter, and a null `apply` leaves the
// evaluation to `combine`.
struct Operator {
    std::string_view symbol;
    int precedence;
    Value (*apply)(Operand, Operand);
};

// The kind of `a` alone decides how both are compared, so the two sides should be of one kind. As
// strings "10" is less than "9", as numbers it is not.
bool isLess(const Value& a, const Value& b) {
    return a.isString() ? a.string() < b.string() : a.number() < b.number();
}

// `or` and `and` have no function, since they may leave their right side unevaluated.
constexpr Operator operators[] = {
    {"or", 1, nullptr},
    {"and", 2, nullptr},
    {"==", 3, [](Operand a, Operand b) -> Value { return a == b; }},
    {"~=", 3, [](Operand a, Operand b) -> Value { return a != b; }},
    {"<", 3, [](Operand a, Operand b) -> Value { return isLess(a, b); }},
    {">", 3, [](Operand a, Operand b) -> Value { return isLess(b, a); }},
    {"<=", 3, [](Operand a, Operand b) -> Value { return isLess(a, b) || a == b; }},
    {">=", 3, [](Operand a, Operand b) -> Value { return isLess(b, a) || a == b; }},
    {"+", 4, [](Operand a, Operand b) -> Value { return a.number() + b.number(); }},
    {"-", 4, [](Operand a, Operand b) -> Value { return a.number() - b.number(); }},
    {"*", 5, [](Operand a, Operand b) -> Value { return a.number() * b.number(); }},
    {"/", 5, [](Operand a, Operand b) -> Value { return a.number() / b.number(); }},
};
// Above every binary operator, so a unary one takes just the next operand: `-a * b` is `(-a) * b`,
// and `not a == b` is `(not a) == b`.
constexpr int unaryPrecedence = 6;

// An object looks the key up by name, so the key must be a string there; a table takes the key as
// it is. Any other owner throws, which is how `a.b.c` fails when `a.b` is absent.
Value getField(const Value& owner, const Value& key) {
    if (const TesselObject* object = owner.object()) return object->getField(key.string());
    require(owner.isTable(), "Cannot read '" + key.toString() + "' of " + owner.toString());
    return owner.table().at(key);
}

void setField(const Value& owner, const Value& key, const Value& value) {
    if (TesselObject* object = owner.object()) return object->setField(key.string(), value);
    require(owner.isTable(), "Cannot set '" + key.toString() + "' of " + owner.toString());
    owner.table().set(key, value);
}

Code constant(Value value) {
    return [value = std::move(value)](GlobalScope&, Arguments) { return value; };
}

// `op` is captured by reference, which holds only because it is an element of the static
// `operators` table. An operator built on the stack would dangle here.
Code combine(const Operator& op, Code left, Code right) {
    return [&op, left = std::move(left), right = std::move(right)](GlobalScope& globals, Arguments arguments) {
        const Value first = left(globals, arguments);
        if (op.apply) return op.apply(first, right(globals, arguments));
        // `or` stops at a true left side and `and` at one that is not true. The result is the
        // deciding operand itself, not a boolean, so `name or "none"` can supply a default.
        return first.isTrue() == (op.symbol == "or") ? first : right(globals, arguments);
    };
}

/// Turns text into a tree of closures.
class Compiler {
public:
    Compiler(std::string_view text, const Expression::Names& names) : lexer(text, "expression"), argumentNames(names) {}

    // Without the check for the end, `1 2` would compile as `1` and the rest would be dropped
    // unnoticed.
    Code wholeExpression() {
        Code code = expression();
        lexer.expectEnd();
        return code;
    }

    // The semicolon is optional because a statement ends where its chain or value can go no
    // further. One that begins with a parenthesis still needs a semicolon after a name or call: `a
    // = b (c).x = 1` reads `b (c)` as a call.
    Code statements() {
        std::vector<Code> steps;
        while (lexer.kind() != Lexer::Kind::End) {
            steps.push_back(statement());
            lexer.accept(";");
        }
        return [steps](GlobalScope& globals, Arguments arguments) {
            // Steps run in order and their results are dropped. A `Fault` in one skips the rest,
            // but what earlier steps have changed stays changed.
            for (const Code& step : steps) step(globals, arguments);
            return Value();
        };
    }

private:
    /// A name with the fields and calls that follow it.
    struct Chain {
        Code read;
        /// Empty when the chain cannot be assigned to.
        std::function<void(GlobalScope&, Arguments, const Value&)> write;
        // Describes the last link only, since `chain` replaces the whole result at each step:
        // `f()` is a call, `f().x` is a field and can be assigned to.
        bool isCall = false;
    };

    Code statement() {
        const Chain target = chain();
        // A call stands as a statement by itself; any other chain has to be the target of an
        // assignment.
        if (target.isCall) return target.read;
        if (!target.write) lexer.fail("Not assignable");
        lexer.expect("=");
        return [write = target.write, value = expression()](GlobalScope& globals, Arguments arguments) {
            // The right side is evaluated before `write` looks up the owner and key on the left.
            write(globals, arguments, value(globals, arguments));
            return Value();
        };
    }

    // Precedence climbing. The right side is read with a limit one higher than the operator's own,
    // so equal operators group to the left. In `10 - 4 - 3` the first `-` reads its right side
    // with limit 5, which refuses the second `-` of precedence 4; the loop then takes it and gives
    // `(10 - 4) - 3`, or 3. In `2 + 3 * 4` the limit 5 admits `*`, which gives 14.
    Code expression(int lowestPrecedence = 0) {
        // Brackets, unary operators and parameters all recurse through here, so this one guard
        // bounds the recursion for text that nests deeply.
        const Lexer::Nesting nesting(lexer);
        Code left = operand();
        while (const Operator* op = acceptOperator(lowestPrecedence)) {
            left = combine(*op, std::move(left), expression(op->precedence + 1));
        }
        return left;
    }

    const Operator* acceptOperator(int lowestPrecedence) {
        for (const Operator& op : operators) {
            // The precedence is tested first because `accept` consumes the token; an operator that
            // binds too weakly must stay for an outer call of `expression`.
            if (op.precedence >= lowestPrecedence && lexer.accept(op.symbol)) return &op;
        }
        return nullptr;
    }

    Code operand() {
        if (lexer.kind() == Lexer::Kind::Number) return constant(lexer.takeNumber());
        if (lexer.kind() == Lexer::Kind::String) return constant(lexer.takeString());
        if (lexer.accept("true")) return constant(true);
        if (lexer.accept("false")) return constant(false);
        if (lexer.accept("nil")) return constant({});
        if (lexer.accept("{")) return constructor();
        if (lexer.accept("not")) return unary([](Operand value) -> Value { return !value.isTrue(); });
        if (lexer.accept("-")) return unary([](Operand value) -> Value { return -value.number(); });
        return chain().read;
    }

    // The operand is read through `expression`, not `operand`, so that runs such as `not not x`
    // also count towards the nesting limit.
    Code unary(Value (*apply)(Operand)) {
        return [apply, inner = expression(unaryPrecedence)](GlobalScope& globals, Arguments arguments) {
            return apply(inner(globals, arguments));
        };
    }

    // Items without a key are numbered from 1 and keyed ones do not use up a number: `{5, x = 1,
    // 6}` sets 1 to 5, `x` to 1 and 2 to 6. A separator may follow the last item. The table is
    // built inside the closure, so each evaluation makes a new one.
    Code constructor() {
        std::vector<std::pair<Code, Code>> fields;
        std::size_t itemCount = 0;
        while (!lexer.accept("}")) {
            const bool isKeyed = lexer.isAt("[") || lexer.isAtNamedField();
            Code key = isKeyed ? fieldKey() : constant(++itemCount);
            if (isKeyed) lexer.expect("=");
            fields.emplace_back(std::move(key), expression());
            if (!lexer.accept(",") && !lexer.accept(";") && !lexer.isAt("}")) lexer.failExpected("',' or '}'");
        }
        return [fields](GlobalScope& globals, Arguments arguments) -> Value {
            Table table;
            for (const auto& [key, value] : fields) table.set(key(globals, arguments), value(globals, arguments));
            return table;
        };
    }

    Code fieldKey() { return lexer.accept("[") ? expressionUpTo("]") : constant(lexer.takeName()); }

    Code expressionUpTo(std::string_view closer) {
        Code inner = expression();
        lexer.expect(closer);
        return inner;
    }

    Chain chain() {
        // A parenthesised start has only `read`, so `(a) = 1` is refused as not assignable, while
        // `(a).x = 1` gets a `write` from `field`.
        Chain result = lexer.accept("(") ? Chain{expressionUpTo(")")} : variable(std::string(lexer.takeName()));
        for (;;) {
            // The bracket is only looked at, since `fieldKey` consumes it to tell `[key]` from a
            // name; the dot is consumed here.
            if (lexer.isAt("[") || lexer.accept(".")) {
                result = field(result.read, fieldKey());
            } else if (lexer.accept(":")) {
                result = call(result.read, lexer.takeName());
            } else if (lexer.isAt("(")) {
                result = call(result.read, {});
            } else {
                return result;
            }
        }
    }

    // Arguments hide globals of the same name and have no `write`, so they cannot be assigned to.
    // The name is resolved to an index now: with the names `actor, task`, `task` becomes 1 and
    // reads as absent when only one argument is passed.
    Chain variable(const std::string& name) const {
        const std::size_t i = std::find(argumentNames.begin(), argumentNames.end(), name) - argumentNames.begin();
        if (i < argumentNames.size()) {
            return {[i](GlobalScope&, Arguments arguments) { return i < arguments.size() ? arguments[i] : Value(); }};
        }
        return {[name](GlobalScope& globals, Arguments) { return globals.getGlobal(name); },
                [name](GlobalScope& globals, Arguments, const Value& value) { globals.setGlobal(name, value); }};
    }

    static Chain field(const Code& owner, const Code& key) {
        // Captures copies, because `owner` refers to the `result` in `chain` that this new link is
        // about to overwrite.
        return {[=](GlobalScope& globals, Arguments arguments) {
                    return getField(owner(globals, arguments), key(globals, arguments));
                },
                [=](GlobalScope& globals, Arguments arguments, const Value& value) {
                    setField(owner(globals, arguments), key(globals, arguments), value);
                }};
    }

    /// Calls `subject` itself or, given a method's name, that method with the subject as its first argument.
    Chain call(const Code& subject, const Value& method) {
        // `parameterList` runs here, while compiling; its closures run at each call.
        const auto invoke = [subject, method, parameters = parameterList()](GlobalScope& globals, Arguments arguments) {
            // Evaluated once and kept, so in `f():g()` the function `f` runs a single time
            // although its result serves both for the lookup and as first argument.
            const Value self = subject(globals, arguments);
            // A method of nothing does nothing, so that a story can address the running event whether or not the
            // room has one.
            if (method.isString() && self.isAbsent()) return Value();
            std::vector<Value> values;
            if (method.isString()) values.push_back(self);
            // Comes after the test for an absent subject, so a skipped method call does not
            // evaluate its parameters either.
            for (const Code& parameter : parameters) values.push_back(parameter(globals, arguments));
            if (method.isAbsent()) return self.call(values);
            const Value function = getField(self, method);
            require(function.isCallable(), self.toString() + " has no method '" + method.string() + "'");
            return function.call(values);
        };
        return {.read = invoke, .isCall = true};
    }

    // A comma has to be followed by another parameter: `f(a,)` fails, unlike a trailing comma in a
    // table.
    std::vector<Code> parameterList() {
        std::vector<Code> parameters;
        lexer.expect("(");
        while (!lexer.accept(")")) {
            if (!parameters.empty()) lexer.expect(",");
            parameters.push_back(expression());
        }
        return parameters;
    }

    Lexer lexer;
    // Used only while compiling. Closures must not capture it, as the caller's list may be gone
    // when they run.
    const Expression::Names& argumentNames;
};

/// What `attempt` gives, or an empty result when it fails.
template <class Attempt>
auto silently(Attempt attempt) -> decltype(attempt()) {
    // Only a `Fault` is silenced; other exceptions pass through. The empty result is whatever `{}`
    // means for the attempt's type: no expression in `compile`, an absent value in `tryParse`.
    try {
        return attempt();
    } catch (const Fault&) {
        return {};
    }
}

}  // namespace

std::optional<Expression> Expression::compile(std::string_view text, const Names& argumentNames) {
    return silently([&] { return std::optional(Expression(Compiler(text, argumentNames).wholeExpression())); });
}

std::optional<Expression> Expression::compileStatements(std::string_view text, const Names& argumentNames) {
    return silently([&] { return std::optional(Expression(Compiler(text, argumentNames).statements())); });
}

Value tryParse(GlobalScope& globals, const Value& text, const Expression::Names& argumentNames, Arguments arguments) {
    // The converted text is a temporary that dies at the end of this line, before the expression
    // is evaluated.
    const auto expression = Expression::compile(text.toString(), argumentNames);
    return expression ? silently([&] { return expression->evaluate(globals, arguments); }) : Value();
}

Value tryParseAsTable(GlobalScope& globals, const Value& text, const Expression::Names& argumentNames,
                      Arguments arguments) {
    // `x = 1, y = 2` becomes `{x = 1, y = 2}`. An empty string becomes `{}` and so gives an empty
    // table, not an absent value.
    const bool needsBraces = text.isString() && !text.string().starts_with('{');
    return tryParse(globals, needsBraces ? Value("{" + text.string() + "}") : text, argumentNames, arguments);
}

}  // namespace cw
