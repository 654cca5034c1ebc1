/*
 * Makes a character the worker of a performance: `init` deselects them, `startWork` sets the
 * length and plays the animations, and `finishWork` restores the default one and tells the object.
 */
#include "game/tasks/EntertainTask.h"

#include "game/characters/Character.h"
#include "game/level/BaseLevel.h"

namespace cw {

void EntertainTask::init(const Table& desc) {
    WorkTask::init(desc);
    if (!actor) return;
    Character& entertainer = worker();
    entertainer.selected = false;
    // Taken by reference, so that clearing it changes the level. Another character's selection is
    // left alone.
    Handle<Object>& selection = entertainer.level().selectedObject;
    if (selection.get() == &entertainer) selection = nullptr;
}

bool EntertainTask::startWork(Object&) {
    Character& entertainer = worker();
    // The step and its "entertain" animation share this one duration.
    duration = entertainer.calcValue("entertainDuration");
    entertainer.direction = Direction::Down;
    entertainer.playAnimation("happy");
    entertainer.playAnimationWithKeyword("entertain", nullptr, duration);
    return true;
}

void EntertainTask::finishWork(Object& object) {
    worker().playDefaultAnimation();
    object.onEntertained(worker());
}

}  // namespace cw
