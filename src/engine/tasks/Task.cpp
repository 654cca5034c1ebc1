/*
 * Drives a task from waiting through approaching and running to its end. `advance` runs `step`
 * under the log's guard, and one call of `step` can pass through several phases. Callbacks may
 * cancel the task they belong to, so the phase is tested again after them. `end` and `abort` are
 * the two ways out of the running phase, and both finish in `drop`. The virtual methods here are
 * the defaults, which make a plain timed pause.
 */
#include "engine/tasks/Task.h"

#include <algorithm>
#include <utility>

#include "core/ClassInfo.h"
#include "core/Expression.h"
#include "engine/Engine.h"
#include "engine/nodes/GameNode.h"
#include "engine/tasks/TaskGroup.h"
#include "engine/tasks/TaskSystem.h"

namespace cw {

void Task::describe(ClassInfo<Task>& info) {
    // The tree that holds the step reads `taskEnabled`; `comment` is for whoever reads the data.
    info.reads({"taskEnabled"});
    info.ignores({"comment"});
    info.property(
        "actor", [](const Task& task) { return task.actor ? Value(*task.actor) : Value(); },
        [](Task& task, const Value& value) {
            NodeRef given = NodeRef::fromValue(value);
            task.actor = given.node;
            task.actorName = std::move(given.name);
            // An object value without an object stands for a deleted node; `hasLostActor` then
            // makes the next `advance` abort the task.
            task.hasActorGone = value.isObject() && !value.object();
        });
    info.field("duration", &Task::duration);
    info.field("wait", &Task::wait);
    info.field("skippable", &Task::skippable);
    info.field("condition", &Task::condition);
    info.field("isScripted", &Task::isScripted);
    info.field("affectsGameplay", &Task::affectsGameplay);
    info.field("shouldCheckForCompound", &Task::shouldCheckForCompound);
    info.property("timer", [](const Task& task) {
        return Table{{"duration", task.duration},
                     {"fraction", task.duration > 0 ? task.elapsedMs / task.duration : task.clampedFraction()},
                     {"clampedFraction", task.clampedFraction()},
                     {"expired", task.hasExpired()},
                     {"infinite", task.isEndless()}};
    });
}

Task::~Task() = default;

Engine& Task::engine() const {
    return owner->engine;
}

bool Task::isSkipping() const {
    return owner->isSkipping();
}

double Task::clampedFraction() const {
    if (isEndless()) return 0;
    return duration > 0 ? std::min(elapsedMs / duration, 1.0) : 1;
}

void Task::atEnd(Handler<void()> callback) {
    endCallbacks.push_back(std::move(callback));
}

Task& Task::atEnd(const Table& desc) {
    TaskGroup& parent = enclosingGroup();
    // The index one past the last stage puts the step behind all stages of the group, while `also`
    // passes the stage this task is in.
    return parent.place(owner->build(desc), parent.stages.size());
}

Task& Task::also(const Table& desc) {
    TaskGroup& parent = enclosingGroup();
    return parent.place(owner->build(desc), parent.stageOf(*this));
}

Task& Task::atEnd(std::unique_ptr<Task> step, GameNode* stepActor) {
    TaskGroup& parent = enclosingGroup();
    return parent.place(owner->prepare(std::move(step), stepActor), parent.stages.size());
}

Task& Task::also(std::unique_ptr<Task> step, GameNode* stepActor) {
    TaskGroup& parent = enclosingGroup();
    return parent.place(owner->prepare(std::move(step), stepActor), parent.stageOf(*this));
}

Value Task::evaluateActorSetting(std::string_view settingName) {
    const Value setting = getField(settingName);
    const Value arguments[] = {actor.get(), *this};
    if (setting.isString()) {
        const auto expression = Expression::compile(setting.string(), {"actor", "task"});
        // An absent result marks text that does not compile; a setting that is itself absent gives
        // true further down.
        return expression ? Value(expression->holds(engine(), arguments)) : Value();
    }
    if (setting.isCallable()) return !setting.call(arguments).isFalse();
    return setting.isAbsent() ? Value(true) : setting;
}

bool Task::wantsClick() const {
    return false;
}

std::unique_ptr<Task> Task::makeApproach() {
    return nullptr;
}

bool Task::start() {
    return true;
}

bool Task::update(double ms) {
    elapsedMs += ms;
    return hasExpired();
}

bool Task::skip() {
    return true;
}

bool Task::click() {
    return false;
}

void Task::finish() {}

void Task::cancel() {}

GameNode* Task::resolve(const NodeRef& reference) const {
    return reference.name.empty() ? reference.node.get() : owner->host.resolveSprite(reference.name);
}

bool Task::advance(double ms) {
    if (isOver()) return true;
    if (hasLostActor() || !engine().log.guard([&] { step(ms); })) abort();
    return isOver();
}

void Task::step(double ms) {
    // The frame's time has passed before the task came due, so it belongs to the phase the task was already in.
    if (phase == Phase::Waiting) {
        becomeDue();
        ms = 0;
    }
    // The phase is tested again after the walk has advanced, as this task may have been cancelled
    // meanwhile. Without a walk, a waiting task becomes due, begins and gets its `update(0)` all
    // in one call.
    if (phase == Phase::Approaching && (!approach || approach->advance(ms)) && phase == Phase::Approaching) {
        begin();
        ms = 0;
    }
    if (phase == Phase::Running && !hasLostActor()) run(ms);
}

void Task::becomeDue() {
    phase = Phase::Approaching;
    if (!actorName.empty()) {
        actor = owner->host.resolveSprite(actorName);
        if (!actor) engine().log.fault(toString() + ": there is no actor '" + actorName + "'");
    }
    if (!condition.isAbsent()) {
        const Value verdict = evaluateActorSetting("condition");
        if (verdict.isAbsent()) engine().log.fault(toString() + ": unreadable condition " + condition.toString());
        // A task turned away here has not begun for the host: neither `onTaskStart` nor the end
        // callbacks are called.
        if (verdict.isFalse()) return drop();
    }
    // The condition may be a function that cancels this very task, and then no walk may be set up.
    if (isOver()) return;
    if ((approach = makeApproach())) {
        // `run` reads both flags, so the walk is skipped on the same terms as its task.
        approach->skippable = skippable;
        approach->belongsToStory = belongsToStory;
    }
}

void Task::begin() {
    owner->host.onTaskStart(*this);
    if (isOver()) return;
    phase = Phase::Running;
    // Leaves out `finish` and `onTaskFinish`, but the end callbacks still run.
    if (!start()) end(false);
}

void Task::run(double ms) {
    // If `skip` returns false, the normal update follows, unless `skip` has cancelled the task.
    const bool isSkipped = skippable && belongsToStory && isSkipping() && skip();
    if (isSkipped || (phase == Phase::Running && update(ms))) end(true);
}

void Task::end(bool withFinish) {
    if (phase != Phase::Running) return;
    // From here on the task has left its queue, and cancelling no longer reaches it.
    phase = Phase::Ending;
    Log& log = engine().log;
    // If the last update deleted the actor, `cancel` stands in for `finish`. Each call has its own
    // guard, so a fault in one keeps neither the host from being told nor the task from being
    // dropped.
    if (withFinish) log.guard([&] { hasLostActor() ? cancel() : finish(); });
    if (withFinish) log.guard([&] { owner->host.onTaskFinish(*this); });
    drop();
    // The list is taken out of the member first, so a callback that registers another does not
    // change the list being walked.
    for (const Handler<void()>& callback : std::exchange(endCallbacks, {})) log.guard(callback);
}

void Task::abort() {
    if (!isPending()) return;
    // Noted before the phase is overwritten. A fault in `start` counts as started too, because
    // `begin` sets the phase first. A nested abort from `cancel` then finds the task no longer
    // pending and returns.
    const bool hadStarted = phase == Phase::Running;
    phase = Phase::Ending;
    if (approach) approach->abort();
    if (hadStarted) engine().log.guard([&] { cancel(); });
    engine().log.guard([&] { owner->host.onTaskCancel(*this); });
    drop();
}

void Task::drop() {
    phase = Phase::Over;
    markDeleted();
}

bool Task::offerClick() {
    bool isUsed = false;
    // A click that ends in a fault counts as unused, since the result is assigned only on return.
    if (phase == Phase::Running && !hasLostActor()) engine().log.guard([&] { isUsed = click(); });
    return isUsed;
}

bool Task::hasLostActor() const {
    // A name still to be looked up will replace the handle, so a deleted node in it does not
    // matter yet. Otherwise an identity without a node means the actor was deleted; a task that
    // never had an actor has no identity and is not lost.
    const bool awaitsLookup = phase == Phase::Waiting && !actorName.empty();
    return hasActorGone || (!awaitsLookup && actor.identity() && !actor);
}

TaskGroup& Task::enclosingGroup() const {
    require(group, "Steps can only be chained within an animation");
    return *group;
}

void Task::failActor() const {
    throw Fault(toString() + (actor ? " cannot act on " + actor->toString() : " needs an actor"));
}

}  // namespace cw
