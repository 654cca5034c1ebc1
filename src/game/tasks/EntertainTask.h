#pragma once

#include "game/tasks/WorkTask.h"

namespace cw {

/// Sends the entertainer to an object to perform there, in the manner of the entertainer's own "entertain" keyword.
/// The object hears only `onEntertained`, at the end.
class EntertainTask : public WorkTask {
public:
    using WorkTask::WorkTask;
    void init(const Table& desc) override;

protected:
    bool startWork(Object& object) override;
    bool updateWork(Object&, double) override { return false; }
    void finishWork(Object& object) override;
    void cancelWork(Object&) override {}
};

}  // namespace cw
