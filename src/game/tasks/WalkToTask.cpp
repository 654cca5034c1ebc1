#include "game/tasks/WalkToTask.h"

#include "core/ClassInfo.h"
#include "game/characters/Character.h"
#include "game/level/BaseLevel.h"

namespace cw {

void WalkToTask::describe(ClassInfo<WalkToTask>& info) {
    info.field("target", &WalkToTask::target);
    info.field("directionOnFinish", &WalkToTask::directionOnFinish);
    info.field("playDefaultOnFinish", &WalkToTask::playDefaultOnFinish);
    info.field("ignoreBlocking", &WalkToTask::ignoreBlocking);
    info.field("newAnimationWalkSpeed", &WalkToTask::newAnimationWalkSpeed);
}

void WalkToTask::setTarget(Vec2 point) {
    target = toValue(point);
}

Vec2 WalkToTask::destination() {
    BaseLevel& level = actorAs<Character>().level();
    const Value place = target.isString() ? level.resolveActor(target) : target;
    const Object* object = place.objectAs<Object>();
    if (object) return object->getWorkPosition();
    // A spot of a story's that lies on the floor kept clear round a piece of furniture would leave the walker standing
    // in it; the nearest free spot is taken instead, unless the walk goes straight wherever it leads.
    const Vec2 spot = level.targetToWorldPos(place);
    return ignoreBlocking ? spot : level.offTheFurniture(spot);
}

bool WalkToTask::start() {
    Character& walker = actorAs<Character>();
    if (newAnimationWalkSpeed) {
        if (!walker.originalAnimationWalkSpeed) walker.originalAnimationWalkSpeed = walker.animationWalkSpeed;
        walker.animationWalkSpeed = *newAnimationWalkSpeed;
    }
    walk.emplace(walker, destination(), ignoreBlocking);
    return true;
}

bool WalkToTask::update(double ms) {
    return walk->advance(ms);
}

void WalkToTask::finish() {
    walk->arrive();
    Character& walker = actorAs<Character>();
    walker.direction = directionOnFinish.value_or(walker.direction);
    if (playDefaultOnFinish) walker.playDefaultAnimation();
}

void WalkToTask::cancel() {
    if (walk) walk->abort();
}

}  // namespace cw
