#pragma once

#include "engine/tasks/Task.h"

namespace cw {

class Object;

/// Walks the actor to `restockPos` and keeps the object `obj` restocking until it is full.
class RestockTask : public Task {
public:
    static void describe(ClassInfo<RestockTask>& info);
    RestockTask() = default;
    RestockTask(Object& object, Vec2 place);

protected:
    std::unique_ptr<Task> makeApproach() override;
    bool start() override;
    bool update(double ms) override;
    void finish() override;
    void cancel() override { finish(); }

private:
    Object* stockedObject() const;
    bool needsStock() const;
    void animateRestocker(const Object& object);

    NodeRef obj;
    std::optional<Vec2> restockPos;
};

}  // namespace cw
