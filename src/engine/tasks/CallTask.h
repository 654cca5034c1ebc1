#pragma once

#include "engine/tasks/Task.h"

namespace cw {

/// Calls a function and is done. From C++ that is `callback`. Data gives `func` (or `call`): a function, statement text
/// over `actor` and `task`, or the name of a method of `object` (by default the actor), of the task or of a global.
class CallTask : public Task {
public:
    static void describe(ClassInfo<CallTask>& info);

    Handler<void()> callback;

protected:
    bool start() override;

private:
    Value findFunction(const Value& receiver) const;

    Value func;
    Value call;
    Value object;
    std::vector<Value> params;
};

}  // namespace cw
