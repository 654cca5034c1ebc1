/*
 * Keeps one queue of tasks for each actor and a list of animation trees, and advances them all
 * once a frame in `update`. Descriptions go through `build` and tasks made in C++ through
 * `prepare`; both end in `setUp`, and `enqueue` then puts a queued task in its actor's queue.
 * Tasks that end or are cancelled stay in place until `sweep` at the end of the frame, so pointers
 * to them hold while callbacks run.
 */
#include "engine/tasks/TaskSystem.h"

#include <algorithm>
#include <utility>

#include "core/ClassRegistry.h"
#include "engine/Engine.h"
#include "engine/nodes/GameNode.h"
#include "engine/tasks/CallTask.h"
#include "engine/tasks/TasksAnimation.h"
#include "engine/tasks/TesselTask.h"

namespace cw {
namespace {

/// Keeps a task that queues its like, over and over, from hanging the frame.
constexpr int maxTasksPerQueueAndFrame = 100;

}  // namespace

void TaskSystem::describe(ClassInfo<TaskSystem>& info) {
    info.property("skipping", &TaskSystem::isSkipping);
}

TaskSystem::TaskSystem(Engine& context, TaskHost& place) : engine(context), host(place) {
    engine.classes().adopt(*this);
}

// Defined where `TaskGroup` is a complete type, which the unique pointers in `trees` need to
// delete what they hold.
TaskSystem::~TaskSystem() = default;

void TaskSystem::update(double ms) {
    // By index, since callbacks add animations and queues; those then start within this frame.
    for (std::size_t i = 0; i < trees.size(); ++i) trees[i]->advance(ms);
    // `queues` is a list, so a queue added by a callback leaves the reference to the current one
    // valid, and is itself reached later in this walk.
    for (Queue& each : queues) advanceQueue(each, ms);
    sweep();
    // Comes after the sweep, so that the frame in which the last tree ends also ends the skip.
    if (trees.empty() || !host.isStoryMode()) stopSkipping();
}

Task& TaskSystem::queueCall(GameNode& actor, Handler<void()> callback) {
    CallTask& task = queue<CallTask>(actor);
    task.callback = std::move(callback);
    return task;
}

Task& TaskSystem::queuePause(GameNode& actor, double ms) {
    Task& task = queue<Task>(actor);
    task.duration = ms;
    return task;
}

Task* TaskSystem::addTask(const Table& desc) {
    return addDescribed(desc, false);
}

Task* TaskSystem::addTaskAtFront(const Table& desc) {
    return addDescribed(desc, true);
}

std::vector<Task*> TaskSystem::addTasks(const Table& descs) {
    std::vector<Task*> created;
    const Table list = wrapSingleTable(descs);
    for (const Value& desc : list.list()) {
        if (Task* task = addTask(desc.table())) created.push_back(task);
    }
    return created;
}

Table TaskSystem::wrapSingleTable(const Table& descs) {
    bool isList = true;
    // A single entry with a text key, or one that is no table, makes the whole a single
    // description: `{class = "Task"}` gets wrapped. An empty table passes as an empty list, so
    // `addTasks` creates nothing from it.
    descs.forEach([&](const Value& key, const Value& entry) { isList = isList && key.isNumber() && entry.isTable(); });
    return isList ? descs : Table::listOf({descs});
}

std::vector<Task*> TaskSystem::tasksOf(const GameNode& actor) const {
    std::vector<Task*> tasks;
    for (const Queue& each : queues) {
        if (each.actor != &actor) continue;
        for (const auto& task : each.tasks) {
            if (task->isPending()) tasks.push_back(task.get());
        }
    }
    return tasks;
}

void TaskSystem::cancelTask(Task& task) {
    task.abort();
}

void TaskSystem::cancelAllTasksFor(const GameNode& actor) {
    // Last to first, so that the running task cleans up with nothing left behind it.
    const std::vector<Task*> tasks = tasksOf(actor);
    std::for_each(tasks.rbegin(), tasks.rend(), [](Task* task) { task->abort(); });
}

void TaskSystem::cancelAll() {
    for (std::size_t i = trees.size(); i-- > 0;) trees[i]->abort();
    for (Queue& each : queues) {
        for (std::size_t i = each.tasks.size(); i-- > 0;) each.tasks[i]->abort();
    }
    stopSkipping();
}

bool TaskSystem::wantsClick() const {
    return std::ranges::any_of(clickOrder(), &Task::wantsClick);
}

bool TaskSystem::click() {
    return std::ranges::any_of(clickOrder(), &Task::offerClick);
}

std::unique_ptr<Task> TaskSystem::build(const Table& desc) {
    auto task = engine.classes().construct<Task>(fieldOf<std::string>(desc, "class", "Task"));
    setUp(*task, desc);
    return task;
}

// The counterpart of `build` for a task that already exists: the actor is set directly, and the
// empty description leaves no fields to copy.
std::unique_ptr<Task> TaskSystem::prepare(std::unique_ptr<Task> task, GameNode* actor) {
    engine.classes().adopt(*task);
    task->actor = actor;
    setUp(*task, {});
    return task;
}

// The order matters: `init` comes last, so that it finds the owner, the copied fields and the
// actor in place. An actor given to `prepare` stays as long as `actorName` is empty; a name that
// the host does not know leaves the task with a null actor.
void TaskSystem::setUp(Task& task, const Table& desc) {
    task.owner = this;
    task.builtFrom = desc;
    task.copySetupTable(desc);
    // Known actors are in reach of `init`; the name is looked up once more when the task is due.
    if (!task.actorName.empty()) task.actor = host.resolveSprite(task.actorName);
    task.init(desc);
}

Task* TaskSystem::addDescribed(const Table& desc, bool atFront) {
    Task* added = nullptr;
    engine.log.guard([&] {
        std::unique_ptr<Task> task = build(desc);
        // Taking the name out ties the task to the actor just found, whose queue it is about to
        // join. A task that names nobody passes the check below with a null actor, while an
        // unknown name fails it.
        const std::string name = std::exchange(task->actorName, {});
        require(name.empty() || task->actor, task->toString() + ": there is no actor '" + name + "'");
        added = &enqueue(std::move(task), atFront);
    });
    return added;
}

Task& TaskSystem::enqueue(std::unique_ptr<Task> task, bool atFront) {
    task->belongsToStory = host.storyOwnsNewTasks();
    // Matched by identity, which also brings the tasks without an actor together in one queue.
    const auto found =
        std::ranges::find(queues, task->actor.identity(), [](const Queue& each) { return each.actor.identity(); });
    auto& tasks = (found == queues.end() ? queues.emplace_back(task->actor) : *found).tasks;
    // "Front" means behind whatever has begun. With A running and B waiting, adding C at the front
    // gives A, C, B; adding D the same way then gives A, D, C, B, so later additions go first.
    const auto place = atFront ? std::ranges::find_if_not(tasks, &Task::hasBegun) : tasks.end();
    return **tasks.insert(place, std::move(task));
}

void TaskSystem::advanceQueue(Queue& queue, double ms) {
    for (int i = 0; i < maxTasksPerQueueAndFrame; ++i) {
        Task* task = frontOf(queue);
        // When a task ends, the one behind it starts in the same frame and gets the full `ms` too.
        // The loop stops at the first task that is still going, and whatever lies beyond the limit
        // waits for the next frame.
        if (!task || isHeld(*task) || !task->advance(ms)) return;
    }
}

bool TaskSystem::isHeld(const Task& task) const {
    // Holds back only tasks that have yet to begin; one that was already running when the story
    // took over plays on. Tasks without an actor are never held.
    return !task.hasBegun() && task.actor && host.isStoryMode() && isInAnimation(*task.actor);
}

Task* TaskSystem::frontOf(const Queue& queue) {
    const auto front = std::ranges::find_if(queue.tasks, &Task::isPending);
    return front == queue.tasks.end() ? nullptr : front->get();
}

// Returns a separate list, so a click callback may add trees or queues while the callers go
// through it. Each queue offers just its front task, after all the trees.
std::vector<Task*> TaskSystem::clickOrder() const {
    std::vector<Task*> order;
    for (auto tree = trees.rbegin(); tree != trees.rend(); ++tree) order.push_back(tree->get());
    for (const Queue& each : queues) order.push_back(frontOf(each));
    std::erase_if(order, [](const Task* task) { return !task || !task->isRunning(); });
    return order;
}

void TaskSystem::sweep() {
    const auto isOver = [](const auto& task) { return task->isOver(); };
    std::erase_if(trees, isOver);
    // Tasks go before queues, so that a queue emptied here is dropped in the same sweep.
    for (Queue& each : queues) std::erase_if(each.tasks, isOver);
    queues.remove_if([](const Queue& each) { return each.tasks.empty(); });
}

void registerSchedulerClasses(ClassRegistry& classes) {
    // `build` and `newAnimation` construct tasks by these names.
    classes.deriveTesselClass<Task, TesselObject>("Task");
    classes.deriveTesselClass<TesselTask, Task>("TesselTask");
    classes.deriveTesselClass<CallTask, Task>("CallTask");
    classes.deriveTesselClass<TaskGroup, Task>("TaskGroup");
    classes.deriveTesselClass<TasksAnimation, TaskGroup>("TasksAnimation");
    classes.deriveTesselClass<TaskSystem, TesselObject>("TaskSystem");
}

}  // namespace cw
