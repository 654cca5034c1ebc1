#pragma once

#include "game/tasks/LevelTask.h"

namespace cw {

/// Points an arrow at `sprite`, or else the actor, until it is removed. Its description is the `HintArrow`'s.
class HintArrowTask : public LevelTask {
public:
    static void describe(ClassInfo<HintArrowTask>& info);

    NodeRef sprite;

protected:
    bool start() override;
};

class RemoveHintArrowTask : public LevelTask {
public:
    static void describe(ClassInfo<RemoveHintArrowTask>& info);

    std::string arrowId;

protected:
    bool start() override;
};

}  // namespace cw
