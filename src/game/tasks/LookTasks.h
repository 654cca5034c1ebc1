#pragma once

#include "game/tasks/LevelTask.h"

namespace cw {

class PlayDefaultAnimationTask : public InstantTask {
protected:
    void perform() override;
};

/// Gives the actor an `emotion`; without one it clears it.
class EmotionTask : public InstantTask {
public:
    static void describe(ClassInfo<EmotionTask>& info);

    std::string emotion;

protected:
    void perform() override;
};

/// Shows the actor with `visible` true, and otherwise hides it.
class VisibleTask : public InstantTask {
public:
    static void describe(ClassInfo<VisibleTask>& info);

    bool visible = false;

protected:
    void perform() override;
};

/// Gives the actor another sprite sheet.
class BaseTask : public InstantTask {
public:
    static void describe(ClassInfo<BaseTask>& info);

    std::string base;
    std::string section;

protected:
    void perform() override;
};

/// Puts a look on the actor: the player's choice for the upgrade `selectionId`, or else `appearanceValue`.
class SetAppearanceTask : public InstantTask {
public:
    static void describe(ClassInfo<SetAppearanceTask>& info);

    /// Where empty, `appearanceValue`.
    std::string appearanceId;
    std::string appearanceValue;
    std::string selectionId;
    double appearanceWorth = 0;

protected:
    void perform() override;
};

class RemoveAppearanceTask : public InstantTask {
public:
    static void describe(ClassInfo<RemoveAppearanceTask>& info);

    std::string appearanceId;

protected:
    void perform() override;
};

class AllowIdleAnimationsTask : public InstantTask {
public:
    static void describe(ClassInfo<AllowIdleAnimationsTask>& info);

    bool playIdleAnimations = false;

protected:
    void perform() override;
};

}  // namespace cw
