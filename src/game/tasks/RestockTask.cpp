/*
 * Sends the actor to an object and keeps that object's restocking switched on until its stock is
 * full. The task adds nothing to the stock itself: start() sets `restockActive`, finish() clears
 * it, and update() only watches needsStock(). The object is resolved anew for each use, so one
 * that has disappeared counts as needing nothing and ends the task.
 */
#include "game/tasks/RestockTask.h"

#include "core/ClassInfo.h"
#include "engine/tasks/TaskSystem.h"
#include "game/characters/CleanerEntertainerRestocker.h"
#include "game/tasks/WalkToTask.h"

namespace cw {

void RestockTask::describe(ClassInfo<RestockTask>& info) {
    info.field("obj", &RestockTask::obj);
    info.field("restockPos", &RestockTask::restockPos);
}

RestockTask::RestockTask(Object& object, Vec2 place) : obj{.node = Handle<GameNode>(object)}, restockPos(place) {}

Object* RestockTask::stockedObject() const {
    return dynamic_cast<Object*>(resolve(obj));
}

bool RestockTask::needsStock() const {
    const Object* object = stockedObject();
    return object && object->stock.usesStock && !object->stock.isFull();
}

std::unique_ptr<Task> RestockTask::makeApproach() {
    if (!actor || !needsStock()) return nullptr;
    auto walk = system().make<WalkToTask>(actor.get());
    // needsStock() has shown above that the object exists. Its work position serves when no place
    // is set.
    walk->setTarget(restockPos.value_or(stockedObject()->getWorkPosition()));
    return walk;
}

bool RestockTask::start() {
    // Asked again, since the stock may have filled up or the object gone during the walk.
    if (!needsStock()) return false;
    stockedObject()->stock.restockActive = true;
    animateRestocker(*stockedObject());
    return true;
}

void RestockTask::animateRestocker(const Object& object) {
    auto* helper = dynamic_cast<CleanerEntertainerRestocker*>(actor.get());
    // Other actors, and helpers without a restock animation, just stand there; the restocking runs
    // all the same.
    if (!helper || helper->restockAnimation.empty()) return;
    helper->direction = object.workStyle().direction.value_or(helper->direction);
    helper->playAnimation(
        helper->restockAnimation,
        {.cycles = endless, .frameTime = helper->restockFrameTime, .whenFinished = helper->restockWhenFinished});
    // A negative frame time fits the animation to the object's restock interval.
    if (helper->restockFrameTime < 0) helper->matchFrameTimeTo(object.stock.restockInterval);
}

bool RestockTask::update(double) {
    return !needsStock();
}

void RestockTask::finish() {
    if (Object* object = stockedObject()) object->stock.restockActive = false;
}

}  // namespace cw
