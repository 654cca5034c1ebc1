#pragma once

#include "game/tasks/LevelTask.h"

namespace cw {

/// Moves the story bars. It lasts as long as they take unless it has a `duration`, and no time with `wait` false.
class StoryBarsTask : public LevelTask {
public:
    static void describe(ClassInfo<StoryBarsTask>& info);
    void init(const Table& desc) override;

    bool barsAnimated = true;
};

class StartStoryTask : public StoryBarsTask {
public:
    static void describe(ClassInfo<StartStoryTask>& info);

    bool showBars = true;

protected:
    bool start() override;
};

class EndStoryTask : public StoryBarsTask {
protected:
    bool start() override;
};

/// Leaves the level for the scene "map".
class GoToMapTask : public LevelTask {
public:
    static void describe(ClassInfo<GoToMapTask>& info);

protected:
    bool start() override;
};

}  // namespace cw
