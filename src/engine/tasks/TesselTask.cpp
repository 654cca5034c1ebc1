/*
 * Wraps a description's functions in the same handlers that C++ code sets directly, so `update`
 * and `finish` need not know where they came from.
 */
#include "engine/tasks/TesselTask.h"

namespace cw {

void TesselTask::init(const Table& desc) {
    Task::init(desc);
    // Without a callable here, `onUpdate` stays as it was.
    if (const Value& function = desc["update"]; function.isCallable()) {
        onUpdate = [function](TesselTask& task, double ms) {
            const Value arguments[] = {task, ms};
            return function.call(arguments).isTrue();
        };
    }
    if (const Value& function = desc["finish"]; function.isCallable()) {
        onFinish = [function](TesselTask& task) {
            const Value arguments[] = {task};
            function.call(arguments);
        };
    }
}

bool TesselTask::update(double ms) {
    const bool isTimeUp = Task::update(ms);
    // With a handler, the timer still advances but its verdict is dropped: the task runs past its
    // duration until the handler returns true.
    return onUpdate ? onUpdate(*this, ms) : isTimeUp;
}

void TesselTask::finish() {
    onFinish(*this);
}

}  // namespace cw
