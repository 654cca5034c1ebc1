/*
 * A work task passes from walking to working, or to refused if the object declines. The object
 * decides through its callbacks whether work starts, ends early, finishes or is cancelled, and the
 * worker is told of the start and the release. The object may vanish meanwhile, so it is looked up
 * afresh at each step.
 */
#include "game/tasks/WorkTask.h"

#include "core/ClassInfo.h"
#include "game/characters/Character.h"

namespace cw {

void WorkTask::describe(ClassInfo<WorkTask>& info) {
    info.field("target", &WorkTask::target);
    info.field("stayActive", &WorkTask::stayActive);
    info.property("workObject", [](const WorkTask& task) { return Handle(task.workObject()); });
}

WorkTask::WorkTask(Object& object) : target{.node = Handle<GameNode>(object)} {}

void WorkTask::init(const Table& desc) {
    Task::init(desc);
    Object* object = workObject();
    require(object, toString() + " needs an object as its target");
    target = {.node = object};
    // Only for the plain class; a derived task leaves the hint mark alone.
    if (className() == "WorkTask") object->hintMark.isSet = false;
    object->onAddWorkTaskOn(*this);
}

Object* WorkTask::workObject() const {
    return dynamic_cast<Object*>(resolve(target));
}

Character& WorkTask::worker() const {
    return actorAs<Character>();
}

bool WorkTask::start() {
    const Object* object = workObject();
    if (object) walk.emplace(worker(), object->getWorkPosition());
    // Without an object no walk is made, which is why `cancel` tests for one.
    return object;
}

bool WorkTask::update(double ms) {
    Object* object = workObject();
    if (!object) return true;
    if (stage == Stage::Walking) {
        if (!walk->advance(ms)) return false;
        arriveAt(*object);
        // Work without any duration ends in the same update as the arrival.
        return hasExpired();
    }
    // The clock runs for refused work too, so that the task still ends.
    const bool isTimeUp = Task::update(ms);
    return (isWorking() && updateWork(*object, ms)) || isTimeUp;
}

void WorkTask::arriveAt(Object& object) {
    // Should the object cancel this task as it starts the work, the worker is released like any other.
    stage = Stage::Refused;
    const bool isAccepted = startWork(object);
    // `startWork` may have cancelled this task, and then the worker must not hear of a start.
    if (isDeleted() || !actor) return;
    if (isAccepted) stage = Stage::Working;
    worker().onActorWorkStart(*this, isAccepted);
}

void WorkTask::finish() {
    Object* object = workObject();
    if (!object) return cancel();
    // Ended while still walking, as in a skip: the arrival is made up for, so that the work starts
    // before it finishes.
    if (stage == Stage::Walking) {
        walk->arrive();
        arriveAt(*object);
    }
    if (isWorking() && !object->isDeleted()) finishWork(*object);
    releaseWorker();
}

void WorkTask::cancel() {
    if (walk) walk->abort();
    if (Object* object = workObject()) cancelWork(*object);
    // A worker still on the way was never told of a start, so there is nothing to release.
    if (!actor || stage == Stage::Walking) return;
    worker().playDefaultAnimation();
    releaseWorker();
}

void WorkTask::releaseWorker() {
    if (actor) worker().onActorWorkFinish(*this);
}

bool WorkTask::startWork(Object& object) {
    return object.startWork(*this);
}

bool WorkTask::updateWork(Object& object, double ms) {
    return object.updateWork(*this, ms);
}

void WorkTask::finishWork(Object& object) {
    object.finishWork(*this);
}

void WorkTask::cancelWork(Object& object) {
    object.cancelWork(*this);
}

}  // namespace cw
