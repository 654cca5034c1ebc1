/*
 * Makes its call as the task starts and ends without an update. A C++ callback takes precedence;
 * otherwise the function is worked out from the data fields and called with the receiver, the task
 * and then `params`.
 */
#include "engine/tasks/CallTask.h"

#include "core/ClassInfo.h"
#include "core/Expression.h"
#include "engine/Engine.h"
#include "engine/nodes/GameNode.h"

namespace cw {

void CallTask::describe(ClassInfo<CallTask>& info) {
    info.field("func", &CallTask::func);
    info.field("call", &CallTask::call);
    info.field("object", &CallTask::object);
    info.field("params", &CallTask::params);
}

bool CallTask::start() {
    if (callback) {
        callback();
        return false;
    }
    const Value receiver = object.isTrue() ? object : Value(actor.get());
    const Value function = findFunction(receiver);
    require(function.isCallable(), "Not callable function in CallTask: " + function.toString());

    std::vector<Value> arguments{receiver, *this};
    arguments.insert(arguments.end(), params.begin(), params.end());
    function.call(arguments);
    return false;
}

Value CallTask::findFunction(const Value& receiver) const {
    const Value& given = func.isTrue() ? func : call;
    if (!given.isString()) return given;
    const std::string& text = given.string();
    // Only text that does not compile as statements is looked up as a name.
    if (const auto body = Expression::compileStatements(text, {"actor", "task"})) {
        return Value::function([this, body](Arguments arguments) { return body->evaluate(engine(), arguments); });
    }

    // All three lookups are made before the first callable one is chosen, so the receiver wins
    // over the task and the task over a global.
    const Value candidates[] = {
        receiver.object() ? receiver.object()->getField(text) : receiver[text],
        getField(text),
        engine().getGlobal(text),
    };
    for (const Value& candidate : candidates) {
        if (candidate.isCallable()) return candidate;
    }
    // Handing back the text lets the check in `start` name it in its message.
    return given;
}

}  // namespace cw
