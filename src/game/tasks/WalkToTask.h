#pragma once

#include "engine/tasks/Task.h"
#include "game/characters/Walk.h"

namespace cw {

/// Walks the actor round the furniture to `target`. A skip puts them there.
class WalkToTask : public Task {
public:
    static void describe(ClassInfo<WalkToTask>& info);

    void setTarget(Vec2 point);

    /// A point, a node or a node's name. For an object it is the place where one works at it.
    Value target;
    std::optional<Direction> directionOnFinish;
    /// Without it the actor just stands.
    bool playDefaultOnFinish = false;
    bool ignoreBlocking = false;
    /// Becomes the actor's `animationWalkSpeed`.
    std::optional<double> newAnimationWalkSpeed;

protected:
    /// Asked once, as the walk starts.
    virtual Vec2 destination();

    bool start() override;
    bool update(double ms) override;
    void finish() override;
    void cancel() override;

private:
    std::optional<Walk> walk;
};

}  // namespace cw
