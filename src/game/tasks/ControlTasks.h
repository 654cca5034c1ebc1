#pragma once

#include "core/Expression.h"
#include "game/tasks/LevelTask.h"

namespace cw {

/// Fires `trigger` through the level with the task's own fields as its meta, and lasts its `duration`.
class TriggerTask : public LevelTask {
public:
    static void describe(ClassInfo<TriggerTask>& info);

    std::string trigger;

protected:
    bool start() override;
};

/// Adds a look-alike of the actor to the level, under `name` or else the actor's.
class CopyTask : public InstantTask {
protected:
    void perform() override;
};

/// Sets the description's fields, and then those of `values`, on the sprite `tgt` or else on the actor.
class SetTask : public InstantTask {
public:
    static void describe(ClassInfo<SetTask>& info);

    NodeRef tgt;
    /// A record, or its body as expression text: "floor=0, clickable=false".
    Value values;

protected:
    void perform() override;
};

/// Deletes the actor.
class RemoveTask : public InstantTask {
protected:
    void perform() override;
};

/// Loads the actor's pictures ahead of their first showing.
class PreloadIntoVideoMemoryTask : public InstantTask {
protected:
    void perform() override;
};

/// Holds its list while `haltCondition`, expression text over `self` and `actor`, is true. A skip does not pass it.
class HaltTask : public LevelTask {
public:
    static void describe(ClassInfo<HaltTask>& info);

    std::string haltCondition;

protected:
    bool start() override;
    bool update(double ms) override;

private:
    std::optional<Expression> compiled;
};

}  // namespace cw
