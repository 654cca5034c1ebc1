#pragma once

#include "game/tasks/LevelTask.h"
#include "game/tasks/WalkToTask.h"

namespace cw {

/// Places the actor in the station `chair`.
class SitTask : public InstantTask {
public:
    static void describe(ClassInfo<SitTask>& info);

    NodeRef chair;

protected:
    void perform() override;
};

/// Takes the actor out of their station, if they are in one.
class StandUpTask : public InstantTask {
protected:
    void perform() override;
};

/// Puts the actor's `animationWalkSpeed` back to what it was before a walk changed it, or else to that of their type.
class ResetAnimationWalkSpeedTask : public InstantTask {
public:
    static void describe(ClassInfo<ResetAnimationWalkSpeedTask>& info);

    /// Names another type than the actor's own.
    std::string traits;

protected:
    void perform() override;
};

/// Walks a stationary character back to their `waitPosition`.
class WalkToStationaryPositionTask : public WalkToTask {
protected:
    bool start() override;
};

/// Walks a character who was made for an animation to `exitPosition` and removes them there. Anybody else walks to
/// `target` and stays.
class UpgradesWalkToTask : public WalkToTask {
public:
    static void describe(ClassInfo<UpgradesWalkToTask>& info);

    Vec2 exitPosition;

protected:
    bool start() override;
};

/// Adds `icon` to the story's inventory, and shows the inventory for a while.
class AddToInventoryTask : public InstantTask {
public:
    static void describe(ClassInfo<AddToInventoryTask>& info);

    std::string icon;
    /// Negative for no limit.
    int maxItems = -1;

protected:
    void perform() override;
};

}  // namespace cw
