/*
 * Runs the work on an object: the wrappers choose between a handler set on this one object and the
 * virtual method, and the default methods set the task's duration, animate the worker and play the
 * sound. At the end the worker goes back to its default pose. An object that refuses can use its
 * `wrong` settings for the animation and the duration instead.
 */
#include "game/characters/Character.h"
#include "game/level/BaseLevel.h"
#include "game/objects/Object.h"
#include "game/tasks/WorkTask.h"

namespace cw {
namespace {

constexpr Vec2 usualWorkOffset{0, 30};

}  // namespace

Character* Object::chooseWorkCharacter() {
    return workHandlers.getWorkCharacter ? workHandlers.getWorkCharacter() : getWorkCharacter();
}

bool Object::startWork(WorkTask& task) {
    return (workHandlers.onWorkStart ? workHandlers.onWorkStart(task) : onWorkStart(task)).value_or(true);
}

bool Object::updateWork(WorkTask& task, double ms) {
    return workHandlers.onWorkUpdate ? workHandlers.onWorkUpdate(task, ms) : onWorkUpdate(task, ms);
}

void Object::finishWork(WorkTask& task) {
    workHandlers.onWorkFinish ? workHandlers.onWorkFinish(task) : onWorkFinish(task);
}

void Object::cancelWork(WorkTask& task) {
    // Stopped before the choice, so that a handler in place of `onWorkCancel` does not have to do
    // it.
    stopLoopSample();
    workHandlers.onWorkCancel ? workHandlers.onWorkCancel(task) : onWorkCancel(task);
}

Character* Object::getWorkCharacter() {
    if (workCharacter.isString()) workCharacter = level().resolveSprite(workCharacter.string());
    if (Character* own = workCharacter.objectAs<Character>()) {
        // A blocked character means that nobody works here, while one that is merely not active
        // leaves the work to the hero.
        if (own->blockWork) return nullptr;
        if (own->isWorkActive()) return own;
    }
    return level().hero.get();
}

void Object::onAddWorkTaskOn(Task&) {}

std::optional<bool> Object::onWorkStart(WorkTask& task) {
    defaultOnWorkStart(task);
    return true;
}

bool Object::onWorkUpdate(WorkTask&, double) {
    return false;
}

void Object::onWorkFinish(WorkTask& task) {
    stopLoopSample();
    characterOnWorkFinish(task);
}

void Object::onWorkCancel(WorkTask&) {}

void Object::onEntertained(Character&) {}

Vec2 Object::getWorkPosition() const {
    return workPos.value_or(level().toRoom(*this) + usualWorkOffset);
}

void Object::defaultOnWorkStart(WorkTask& task, std::string_view keyword, std::optional<double> duration) {
    // Loops over a copy, since a status object's answer could change the list.
    for (const Handle<Object>& status : std::vector(statusObjects)) {
        if (status) status->status_onWorkStart(*this);
    }
    task.duration = duration ? *duration : getWorkDurationWith(&task.worker(), keyword);
    if (task.duration > 0) playAnimationWithKeyword(keyword, &task.worker(), task.duration);
}

double Object::getWorkDurationWith(const Object* actor, std::string_view keyword) const {
    const double multiplier = actor ? actor->calcValue("actorWorkDurationMultiplier", 1) : 1;
    // A `workDuration` of 2000 with a worker's multiplier of 1.5 gives 3000 ms.
    return calcValue(std::string(keyword) + "Duration") * multiplier;
}

void Object::playAnimationWithKeyword(std::string_view keyword, SpriteExt* actor, std::optional<double> duration) {
    SpriteExt& player = actor ? *actor : *this;
    const WorkStyle style = workStyle(keyword);
    if (style.direction) player.direction = *style.direction;
    if (!style.animation.empty()) {
        player.playAnimation(style.animation, style.play);
        if (!duration) duration = style.duration;
        // A negative frame time stands for none given; the animation is then fitted to the
        // duration, which needs it to be playing already.
        if (duration && style.play.frameTime < 0) player.matchFrameTimeTo(*duration);
    }
    // A one-time sound wins over a loop when the style has both.
    if (!style.sound.empty()) {
        playSample(style.sound);
    } else if (!style.loop.empty()) {
        loopSample(style.loop);
    }
}

bool Object::doWrongAnimation(WorkTask& task, std::string_view animation) {
    // Without a duration for the refusal the task keeps its own, and the call below plays nothing
    // and returns false.
    if (wrong.duration > 0) task.duration = wrong.duration;
    return doWrongAnimationOnCharacter(task.worker(), animation);
}

bool Object::doWrongAnimationOnCharacter(SpriteExt& actor, std::string_view animation) {
    if (wrong.duration <= 0) return false;
    // A shake of the head is for the player to see.
    actor.direction = wrong.direction.value_or(Direction::Down);
    if (animation.empty()) animation = wrong.animation.empty() ? "shakeno" : std::string_view(wrong.animation);
    actor.playAnimation(animation,
                        {.cycles = wrong.cycles, .frameTime = wrong.frameTime, .whenFinished = wrong.whenFinished});
    if (wrong.frameTime < 0) actor.matchFrameTimeTo(wrong.duration);
    playSample(wrong.soundId);
    if (wrong.isBlocking) isDoingWrongAnimation = true;
    return wrong.isBlocking;
}

void Object::characterOnWorkFinish(WorkTask& task) {
    Character& worker = task.worker();
    // A worker with more work waiting goes straight on, without dropping into the default pose in
    // between.
    if (worker.pendingWorkTaskWithCount() > 0) return;
    worker.playDefaultAnimation();
    worker.direction = Direction::Down;
}

}  // namespace cw
