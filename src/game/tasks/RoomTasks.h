#pragma once

#include "game/tasks/WalkToTask.h"

// The steps that turn somebody, and those that take them or the story elsewhere.

namespace cw {

/// Turns the actor; without a `direction` they stay as they are.
class DirectionTask : public Task {
public:
    static void describe(ClassInfo<DirectionTask>& info);
    DirectionTask() = default;
    explicit DirectionTask(std::optional<Direction> facing) : direction(facing) {}

protected:
    bool start() override;

private:
    std::optional<Direction> direction;
};

/// Walks the actor to the point `exit`, or to the level's exit `exitIdx` counted from 0, and removes them.
class ExitTask : public WalkToTask {
public:
    static void describe(ClassInfo<ExitTask>& info);
    ExitTask() = default;
    /// To a point, or to one of the level's exits.
    explicit ExitTask(Vec2 point) : exit(point) {}
    explicit ExitTask(std::size_t index) : exitIdx(index) {}

protected:
    Vec2 destination() override;
    void finish() override;

private:
    std::optional<Vec2> exit;
    std::size_t exitIdx = 0;
};

/// Starts the shift; the steps after it go on while it is played.
class GoToGameTask : public Task {
protected:
    bool start() override;
};

/// Has the cutscene `animationName` follow the running one.
class GoToAnimationTask : public Task {
public:
    static void describe(ClassInfo<GoToAnimationTask>& info);

protected:
    bool start() override;

private:
    std::string animationName;
    std::string animationFile;
    std::string sceneName;
};

/// Moves the view to `area` over the duration. With another `room`, that room follows the running cutscene.
class GoToAreaTask : public Task {
public:
    static void describe(ClassInfo<GoToAreaTask>& info);

protected:
    bool start() override;
    bool update(double ms) override;
    void finish() override;

private:
    std::string area = "area0";
    std::string room;
    Rect from;
    Rect to;
};

}  // namespace cw
