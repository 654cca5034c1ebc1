#pragma once

#include "game/tasks/LevelTask.h"

namespace cw {

/// A task that changes something over its `duration`. Its `ease` is "in", "out", "inOut" or a function; else linear.
class EasedTask : public LevelTask {
public:
    static void describe(ClassInfo<EasedTask>& info);

    Value ease;

protected:
    double eased(double fraction) const;
};

/// Moves the actor in a straight line to `target` (or `position`): a point, or a node, which it follows.
class PositionTask : public EasedTask {
public:
    static void describe(ClassInfo<PositionTask>& info);
    void init(const Table& desc) override;

    Value target;

protected:
    bool start() override;
    bool update(double ms) override;
    void finish() override;

private:
    Vec2 startPosition;
    Vec2 endPosition;
};

/// Takes the numeric field `interpolate` of the scene's node `sprite`, or else of the actor, to `endValue`.
class InterpolateTask : public EasedTask {
public:
    static void describe(ClassInfo<InterpolateTask>& info);

    std::string interpolate = "alpha";
    std::string sprite;
    Value startValue = 0;
    double endValue = 1;
    /// Otherwise it starts from the field's present value.
    bool useStartValue = true;

protected:
    bool start() override;
    bool update(double ms) override;
    void finish() override;

private:
    Handle<GameNode> subject;
    double from = 0;
};

/// Sets the scene's node `sprite`, or else the actor, swinging. With `wait` true it stops again when the task ends.
class PositionWaveTask : public LevelTask {
public:
    static void describe(ClassInfo<PositionWaveTask>& info);

    std::string sprite;
    bool doX = false;
    bool doY = false;
    double amplitude = 10;
    /// The ms of one swing there and back.
    double amplitudeDuration = 1000;

protected:
    bool start() override;
    void finish() override;
    void cancel() override { finish(); }

private:
    Handle<GameNode> subject;
    Vec2 centre;
};

/// Shakes `sprite`, or else the actor, or else the level, until the time is up or its field `stopScreenShake` is set.
class ScreenShakeTask : public EasedTask {
public:
    static void describe(ClassInfo<ScreenShakeTask>& info);
    void init(const Table& desc) override;

    NodeRef sprite;
    Vec2 strength{20, 20};
    /// How the strength runs: "increase", "decrease", "increaseDecrease" or a function; else it is constant.
    Value course;

protected:
    bool start() override;
    bool update(double ms) override;
    void finish() override;
    void cancel() override { finish(); }

private:
    double courseAt(double fraction) const;

    Handle<GameNode> subject;
    Vec2 origin;
};

}  // namespace cw
