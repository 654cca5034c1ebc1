#pragma once

#include "engine/tasks/Task.h"

namespace cw {

/// A task whose behaviour is handed to it instead of written as a class: in `onUpdate` and `onFinish`, or by a
/// description's `update` and `finish` functions, which take the task first.
class TesselTask : public Task {
public:
    void init(const Table& desc) override;

    /// Runs every frame after the timer has advanced, and returns whether the task is done; see `hasExpired`.
    Handler<bool(TesselTask&, double ms)> onUpdate;
    Handler<void(TesselTask&)> onFinish;

protected:
    bool update(double ms) override;
    void finish() override;
};

}  // namespace cw
