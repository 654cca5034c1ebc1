#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Geometry.h"
#include "core/Handler.h"
#include "core/TesselObject.h"
#include "engine/tasks/NodeRef.h"

namespace cw {

class Engine;
class GameNode;
class TaskGroup;
class TaskSystem;

/// One step that an actor or the screen performs over time. By itself it is a pause of its `duration`.
///
/// A task waits in an actor's queue or in an animation until it is due. Then it gets `start`, at once an `update(0)`,
/// so that steps without length chain within one frame, an `update` every frame, and `finish`. A started task that is
/// cut off (cancelled, its actor deleted, or a `Fault` in one of its callbacks) gets `cancel` instead of `finish`. Once
/// over, a task reads as deleted through every `Handle`; it may be cancelled from within its own callbacks.
class Task : public TesselObject {
public:
    /// A `duration` that never runs out.
    static constexpr double forever = -1;

    static void describe(ClassInfo<Task>& info);
    ~Task() override;

    /// Both are in reach from `init` on.
    Engine& engine() const;
    TaskSystem& system() const { return *owner; }
    /// What the task was built from, with the animation's parameters filled in; empty for one queued from C++.
    const Table& description() const { return builtFrom; }

    /// The actor, which must be there and be a `T`.
    template <class T>
    T& actorAs() const {
        T* typed = dynamic_cast<T*>(actor.get());
        if (!typed) failActor();
        return *typed;
    }

    /// True from when the task is due, which includes the walk to its work target.
    bool hasBegun() const { return phase != Phase::Waiting; }
    bool isSkipping() const;
    double elapsed() const { return elapsedMs; }
    /// The elapsed part of the duration, from 0 to 1.
    double clampedFraction() const;
    bool isEndless() const { return duration < 0; }
    bool hasExpired() const { return !isEndless() && elapsedMs >= duration; }

    /// Runs when the task has ended, watched or skipped, but not when it is cancelled.
    void atEnd(Handler<void()> callback);
    /// In an animation: adds a step that starts once this one and all that is chained after it have ended.
    Task& atEnd(const Table& desc);
    /// In an animation: adds a step that starts together with this one.
    Task& also(const Table& desc);
    /// The two above for a step built in C++, for the actor given or none.
    template <class T, class... Args>
    T& atEnd(GameNode* stepActor, Args&&... args) {
        return static_cast<T&>(atEnd(std::make_unique<T>(std::forward<Args>(args)...), stepActor));
    }
    template <class T, class... Args>
    T& also(GameNode* stepActor, Args&&... args) {
        return static_cast<T&>(also(std::make_unique<T>(std::forward<Args>(args)...), stepActor));
    }

    /// The field of that name, evaluated when it is expression text or a function. Absent when it does not compile.
    Value evaluateActorSetting(std::string_view settingName);

    /// Whether `click` would use a click now.
    virtual bool wantsClick() const;

    /// Data may give a name, which is looked up when the task is due.
    Handle<GameNode> actor;
    /// In ms.
    double duration = 0;
    /// What waiting means is up to each class.
    std::optional<bool> wait;
    bool skippable = true;
    /// Expression text over `actor` and `task`, or a function of them. A task whose condition is false is passed over.
    Value condition;
    /// Set on the steps of animations.
    bool isScripted = false;
    /// Either, when false, keeps the actor's tray from being checked as the task starts.
    bool affectsGameplay = true;
    bool shouldCheckForCompound = true;

protected:
    /// The walk that takes the actor to where the task is done, which runs as the task comes due; null for none.
    virtual std::unique_ptr<Task> makeApproach();
    /// False ends the task at once, without `update` or `finish`.
    virtual bool start();
    /// Returns whether the task is done. This one advances the timer, and is done when the duration has run out.
    virtual bool update(double ms);
    /// Called in place of `update` while the story is skipped; `finish` follows unless it returns false.
    virtual bool skip();
    /// Offered every click on the screen while the task runs; returns whether it used it up.
    virtual bool click();
    /// Puts the end state in place.
    virtual void finish();
    /// Cleans up after a task that had started. The actor may be gone.
    virtual void cancel();

    /// The node that a field stands for; null when its name finds none.
    GameNode* resolve(const NodeRef& reference) const;

private:
    friend class TaskGroup;
    friend class TaskSystem;

    enum class Phase { Waiting, Approaching, Running, Ending, Over };

    /// Takes the task as far as it goes in this frame; returns whether it is over.
    bool advance(double ms);
    void step(double ms);
    void becomeDue();
    void begin();
    void run(double ms);
    void end(bool withFinish);
    void abort();
    void drop();
    bool offerClick();
    Task& atEnd(std::unique_ptr<Task> step, GameNode* stepActor);
    Task& also(std::unique_ptr<Task> step, GameNode* stepActor);
    bool isOver() const { return phase == Phase::Over; }
    bool isRunning() const { return phase == Phase::Running; }
    bool isPending() const { return phase != Phase::Ending && phase != Phase::Over; }
    bool hasLostActor() const;
    TaskGroup& enclosingGroup() const;
    [[noreturn]] void failActor() const;

    TaskSystem* owner = nullptr;
    TaskGroup* group = nullptr;
    Table builtFrom;
    std::string actorName;
    /// The description named an actor that was already deleted.
    bool hasActorGone = false;
    /// A step of an animation, or queued while a story was told. Only these race by when the player skips the story:
    /// what the player had set going before it, such as the heroine's queued work, goes on at its own pace.
    bool belongsToStory = false;
    Phase phase = Phase::Waiting;
    double elapsedMs = 0;
    std::unique_ptr<Task> approach;
    std::vector<Handler<void()>> endCallbacks;
};

}  // namespace cw
