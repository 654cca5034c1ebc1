#pragma once

#include <list>
#include <memory>
#include <vector>

#include "engine/tasks/Task.h"
#include "engine/tasks/TaskHost.h"

namespace cw {

class ClassRegistry;
class TasksAnimation;

/// Runs tasks: one queue for each actor, and any number of animations, which are trees of tasks.
///
/// Nothing starts before the next `update`, so the fields of a task can be set after it is queued:
///
///     tasks.queue<WalkToTask>(hero).target = door;
///     tasks.queueCall(hero, [this] { openDoor(); });
///
/// The steps of an animation are built the same way, with `TaskGroup::add<T>`, `Task::atEnd<T>` and `Task::also<T>`.
///
/// Everything here but `update` may be called from within a task's callbacks.
class TaskSystem : public TesselObject {
public:
    static void describe(ClassInfo<TaskSystem>& info);
    TaskSystem(Engine& context, TaskHost& place);
    ~TaskSystem() override;

    void update(double ms);

    // Queues.

    template <class T, class... Args>
    T& queue(GameNode& actor, Args&&... args) {
        return static_cast<T&>(enqueue(prepare(std::make_unique<T>(std::forward<Args>(args)...), &actor), false));
    }
    /// Before the actor's waiting tasks, but behind the one that has begun.
    template <class T, class... Args>
    T& queueAtFront(GameNode& actor, Args&&... args) {
        return static_cast<T&>(enqueue(prepare(std::make_unique<T>(std::forward<Args>(args)...), &actor), true));
    }
    /// A task for the actor, set up as a queued one is, to be placed elsewhere, such as in front of another task.
    template <class T, class... Args>
    std::unique_ptr<T> make(GameNode* actor, Args&&... args) {
        return std::unique_ptr<T>(
            static_cast<T*>(prepare(std::make_unique<T>(std::forward<Args>(args)...), actor).release()));
    }
    Task& queueCall(GameNode& actor, Handler<void()> callback);
    Task& queuePause(GameNode& actor, double ms);

    /// Queues a description for its `actor`; those without one share a queue. One that cannot be built is reported and
    /// gives null.
    Task* addTask(const Table& desc);
    Task* addTaskAtFront(const Table& desc);
    /// Takes one description or a list of them.
    std::vector<Task*> addTasks(const Table& descs);
    /// A list of descriptions as it is, and anything else as the one entry of a list.
    static Table wrapSingleTable(const Table& descs);

    /// The actor's queue in order, the task that has begun first.
    std::vector<Task*> tasksOf(const GameNode& actor) const;
    template <class T>
    std::vector<T*> tasksOf(const GameNode& actor) const {
        std::vector<T*> matches;
        for (Task* task : tasksOf(actor)) {
            if (T* match = dynamic_cast<T*>(task)) matches.push_back(match);
        }
        return matches;
    }
    bool hasTasks(const GameNode& actor) const { return !tasksOf(actor).empty(); }

    /// Drops a task, a group or an animation. The rest of its queue or tree goes on.
    void cancelTask(Task& task);
    /// Empties the actor's queue. The steps of animations are left alone.
    void cancelAllTasksFor(const GameNode& actor);
    /// Drops every task and animation. The host calls this before it goes, so that running tasks clean up.
    void cancelAll();

    // Animations.

    /// Looks through the globals `animationsList` and `animationsDesc`; null when no record has the id.
    TablePtr getAnimationDesc(std::string_view id) const;
    /// Builds the animation of that id, creating its missing actors; null when there is none. A text field of a step
    /// that is a key of `params` stands for that parameter. Given a `root`, it builds under that one.
    TasksAnimation* createAnimation(std::string_view id, const Table& params = {}, TasksAnimation* root = nullptr);
    /// Plays a list of descriptions one after another; `actors` are its parameters. The two flags become fields of the
    /// animation; the scheduler itself treats all animations alike.
    TasksAnimation& createSequentialAnimation(const Table& taskList, std::string_view name = {},
                                              const Table& actors = {}, bool exclusive = false,
                                              bool allowAutoSkip = false);
    /// An animation without steps.
    TasksAnimation& newAnimation(const Table& desc = {}, const Table& values = {});
    /// Builds a list under a group. The lists of nested groups alternate between running together and in sequence.
    void createTaskTree(TaskGroup& root, const Table& taskList, const Table& values, bool simultaneous);
    /// Oldest first, with those that have yet to start.
    std::vector<TasksAnimation*> animations() const;
    /// Whether the node is among the actors of an animation.
    bool isInAnimation(const GameNode& node) const;

    // The player.

    /// Races through every skippable step of a story, until the story mode is over or no animation is left.
    void startSkipping() { skipping = true; }
    void stopSkipping() { skipping = false; }
    bool isSkipping() const { return skipping; }
    /// Whether a running task, such as a line of speech, waits for a click anywhere on the screen.
    bool wantsClick() const;
    /// Offers a click to the running tasks, the newest animation first; returns whether one used it up.
    bool click();
    /// The task system's link in the trigger chain. No task waits for a trigger, so it lets them all pass.
    bool handleTrigger(std::string_view, const Value&) { return false; }

    Engine& engine;
    TaskHost& host;

private:
    friend class Task;
    friend class TaskGroup;

    struct Queue {
        Handle<GameNode> actor;
        std::vector<std::unique_ptr<Task>> tasks;
    };

    std::unique_ptr<Task> build(const Table& desc);
    std::unique_ptr<Task> prepare(std::unique_ptr<Task> task, GameNode* actor);
    void setUp(Task& task, const Table& desc);
    Task* addDescribed(const Table& desc, bool atFront);
    Task& enqueue(std::unique_ptr<Task> task, bool atFront);
    void advanceQueue(Queue& queue, double ms);
    bool isHeld(const Task& task) const;
    static Task* frontOf(const Queue& queue);
    std::vector<Task*> clickOrder() const;
    void sweep();

    std::list<Queue> queues;
    /// Each holds an animation, followed by what was chained to its end.
    std::vector<std::unique_ptr<TaskGroup>> trees;
    bool skipping = false;
};

/// `TaskSystem::getAnimationDesc`, for those who have no task system yet.
TablePtr findAnimationDesc(const Table& globals, std::string_view id);

/// Registers the scheduler's own classes.
void registerSchedulerClasses(ClassRegistry& classes);

}  // namespace cw
