#include "game/tasks/RestockTask.h"

#include "core/ClassInfo.h"
#include "game/characters/CleanerEntertainerRestocker.h"

namespace cw {

void RestockTask::describe(ClassInfo<RestockTask>& info) {
    info.field("obj", &RestockTask::obj);
    info.field("restockPos", &RestockTask::restockPos);
}

Object* RestockTask::stockedObject() const {
    return dynamic_cast<Object*>(resolve(obj));
}

bool RestockTask::needsStock() const {
    const Object* object = stockedObject();
    return object && object->stock.usesStock && !object->stock.isFull();
}

std::optional<Vec2> RestockTask::getWorkTarget() {
    if (!actor || !needsStock()) return std::nullopt;
    return restockPos.value_or(stockedObject()->getWorkPosition());
}

bool RestockTask::start() {
    if (!needsStock()) return false;
    stockedObject()->stock.restockActive = true;
    animateRestocker(*stockedObject());
    return true;
}

void RestockTask::animateRestocker(const Object& object) {
    auto* helper = dynamic_cast<CleanerEntertainerRestocker*>(actor.get());
    if (!helper || helper->restockAnimation.empty()) return;
    helper->direction = object.workStyle().direction.value_or(helper->direction);
    helper->playAnimation(
        helper->restockAnimation,
        {.cycles = endless, .frameTime = helper->restockFrameTime, .whenFinished = helper->restockWhenFinished});
    if (helper->restockFrameTime < 0) helper->matchFrameTimeTo(object.stock.restockInterval);
}

bool RestockTask::update(double) {
    return !needsStock();
}

void RestockTask::finish() {
    if (Object* object = stockedObject()) object->stock.restockActive = false;
}

}  // namespace cw
