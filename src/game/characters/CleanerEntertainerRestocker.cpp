/*
 * Gives one character class three jobs, chosen by helperType. Cleaner and entertainer are
 * registered with the level, and the entertainer answers clicks by toggling the selection. The
 * restocker gathers objects from their stock notices, and on a tick during play queues a refill
 * for those that are due, followed by an end marker. Once that marker is gone, it queues the walk
 * back to the wait spot.
 */
#include "game/characters/CleanerEntertainerRestocker.h"

#include <algorithm>

#include "core/ClassInfo.h"
#include "engine/tasks/TaskSystem.h"
#include "game/level/BaseLevel.h"
#include "game/tasks/RestockTask.h"
#include "game/tasks/WalkToTask.h"

namespace cw {

void CleanerEntertainerRestocker::describe(ClassInfo<CleanerEntertainerRestocker>& info) {
    using Helper = CleanerEntertainerRestocker;
    info.field("helperType", &Helper::helperType);
    info.field("enterFromEntrance", &Helper::enterFromEntrance);
    info.field("isActive", &Helper::isActive);
    info.field("stockBelowRefill", &Helper::stockBelowRefill);
    info.field("restockAnimation", &Helper::restockAnimation);
    info.field("restockFrameTime", &Helper::restockFrameTime);
    info.field("restockWhenFinished", &Helper::restockWhenFinished);
    info.field("forceRestockAll", &Helper::forceRestockAll);
    info.field("doForceRestockAll", &Helper::doForceRestockAll);
    info.property("isRestocking", &Helper::isRestocking);
    info.method("updateHelperType", &Helper::updateHelperType);
}

void CleanerEntertainerRestocker::init(const Table& desc) {
    StationaryCharacter::init(desc);
    updateHelperType();
}

void CleanerEntertainerRestocker::updateHelperType() {
    BaseLevel& room = level();
    // Gives up the helper's own posts before taking one, so a change of helperType leaves no stale
    // entry; a post held by another helper is untouched unless this one takes it over.
    if (room.cleaner == this) room.cleaner = nullptr;
    if (room.entertainer == this) room.entertainer = nullptr;
    if (helperType == HelperType::Cleaner) room.cleaner = *this;
    if (helperType == HelperType::Entertainer) {
        room.entertainer = *this;
        clickable = true;
    }
}

bool CleanerEntertainerRestocker::allowWork(Character& actor) {
    return helperType != HelperType::Entertainer && StationaryCharacter::allowWork(actor);
}

bool CleanerEntertainerRestocker::onClick() {
    const bool isHandled = StationaryCharacter::onClick();
    if (helperType != HelperType::Entertainer) return isHandled;
    selected = !selected;
    // The room has one selected object, so the former one loses its mark before this helper takes
    // its place or, on a second click, clears it.
    if (Object* other = level().selectedObject.get(); other && other != this) other->selected = false;
    level().selectedObject = selected ? this : nullptr;
    cancelWalkBack();
    return true;
}

void CleanerEntertainerRestocker::onActorWorkStart(WorkTask& task, bool success) {
    StationaryCharacter::onActorWorkStart(task, success);
    removeAppearance("stationary");
}

bool CleanerEntertainerRestocker::status_onDisplayStockChange(Object& source) {
    // An object reports many stock changes but is listed once, or it would be refilled several
    // times in a batch.
    const bool isNew = std::ranges::find(watched, &source, &Handle<Object>::get) == watched.end();
    if (helperType == HelperType::Restocker && isNew) watched.emplace_back(source);
    return false;
}

void CleanerEntertainerRestocker::onTick(double) {
    if (helperType != HelperType::Restocker || !level().isPlaying) return;
    std::vector<Object*> due;
    for (const Handle<Object>& object : watched) {
        if (object && isDue(*object)) due.push_back(object.get());
    }
    // Cleared after the whole list has been judged, since isDue reads it for each object. The
    // request lasts one tick even if nothing is watched.
    doForceRestockAll = false;

    for (Object* object : due) queueRestock(*object);
    if (!due.empty()) {
        isActive = true;
        // An empty pause behind the refills marks the end of the batch: isRestocking holds for as
        // long as the handle finds this task.
        batchEnd = level().taskSystem().queuePause(*this, 0);
    }
    if (!isRestocking() && !isWalkingToStartPosition) queueWalkBack();
}

// A forced batch takes full objects too, and may join one under way. Otherwise, with
// stockBelowRefill at 1, a stock of 1 is due and 2 is not.
bool CleanerEntertainerRestocker::isDue(const Object& object) const {
    if (doForceRestockAll) return true;
    return !forceRestockAll && !isRestocking() && object.stock.count <= stockBelowRefill && !object.stock.isFull();
}

void CleanerEntertainerRestocker::queueRestock(Object& object) {
    if (walkBackTask) level().taskSystem().cancelTask(*walkBackTask);
    require(object.stock.restockInterval > 0, object.toString() + " needs a restockInterval above 0");
    const Vec2 place = object.stock.restockPos.value_or(object.getWorkPosition());
    level().taskSystem().queue<RestockTask>(*this, object, place);
    // Allows a new walk back after this batch. The flag stays set after arrival as well, which
    // keeps onTick from queueing the walk over and over.
    isWalkingToStartPosition = false;
}

void CleanerEntertainerRestocker::queueWalkBack() {
    WalkToTask& walk = queueWalkToWaitSpot();
    walk.directionOnFinish = Direction::Down;
    walkBackTask = walk;
    // Queued behind the walk, so isActive drops after it rather than now.
    level().taskSystem().queueCall(*this, [this] { isActive = false; });
    isWalkingToStartPosition = true;
}

}  // namespace cw
