#pragma once

#include "engine/tasks/Task.h"

namespace cw {

class BaseLevel;
class Game;
class RoomScene;

/// The base of the task library: a task that knows the level it plays in.
class LevelTask : public Task {
protected:
    Game& game() const;
    BaseLevel& level() const;
    RoomScene& scene() const;
};

/// A step that acts as it starts and takes no time.
class InstantTask : public LevelTask {
protected:
    virtual void perform() = 0;
    bool start() final;
};

}  // namespace cw
