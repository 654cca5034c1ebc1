/*
 * Counts how long a character stands idle away from the wait spot and, after 1500 ms, queues a
 * walk there with a closing call behind it. Pending work cancels that walk on the next tick. While
 * the closing call is still queued, asking again for the same spot queues nothing more.
 */
#include "game/characters/StationaryCharacter.h"

#include "core/ClassInfo.h"
#include "engine/tasks/TaskSystem.h"
#include "game/level/BaseLevel.h"
#include "game/tasks/WalkToTask.h"

namespace cw {
namespace {

constexpr std::string_view stationaryLook = "stationary";
constexpr double walkBackDelayMs = 1500;

}  // namespace

void StationaryCharacter::describe(ClassInfo<StationaryCharacter>& info) {
    info.reads({"sharesTray"});
    info.field("waitPosition", &StationaryCharacter::waitPosition);
    info.field("waitDirection", &StationaryCharacter::waitDirection);
    info.field("stationaryActive", &StationaryCharacter::stationaryActive);
    info.method("backToWaitPosition", &StationaryCharacter::backToWaitPosition);
}

Vec2 StationaryCharacter::waitSpot() const {
    if (!waitPosition) throw Fault(toString() + " has no waitPosition");
    return *waitPosition;
}

void StationaryCharacter::onLevelInitialized() {
    Character::onLevelInitialized();
    // waitSpot throws without a waitPosition, so a character lacking one fails here, as the level
    // starts.
    if (position == waitSpot()) setAppearance(stationaryLook, stationaryLook);
}

bool StationaryCharacter::evaluateAtStationaryPosition() {
    if (position != waitSpot()) {
        removeAppearance(stationaryLook);
        return false;
    }
    setAppearance(stationaryLook, stationaryLook);
    direction = waitDirection.value_or(direction);
    return true;
}

void StationaryCharacter::backToWaitPosition() {
    const Vec2 spot = waitSpot();
    if (walkBackEnd && walkingBackTo == spot) return setAppearance(stationaryLook, stationaryLook);
    if (evaluateAtStationaryPosition()) return;

    walkingBackTo = spot;
    walkBackToStationaryPositionTask = queueWalkToWaitSpot();
    // Queued behind the walk, so it checks the position once that is over. The spot is captured
    // because waitPosition may change meanwhile.
    walkBackEnd =
        level().taskSystem().queueCall(*this, [this, spot] { arriveAtWaitPos(spot, evaluateAtStationaryPosition()); });
    level().hooks.onStationaryWalkBack(level(), *this, spot);
}

WalkToTask& StationaryCharacter::queueWalkToWaitSpot() {
    WalkToTask& walk = level().taskSystem().queue<WalkToTask>(*this);
    walk.setTarget(waitSpot());
    walk.playDefaultOnFinish = true;
    return walk;
}

void StationaryCharacter::cancelWalkBack() {
    // Emptying the handle first turns later calls into no-ops, as tick calls this for as long as
    // work is pending.
    Task* walk = std::exchange(walkBackToStationaryPositionTask, nullptr).get();
    if (!walk) return;
    level().taskSystem().cancelTask(*walk);
    resetStationaryTimer();
}

void StationaryCharacter::arriveAtWaitPos(Vec2, bool) {}

void StationaryCharacter::tick(double ms) {
    Character::tick(ms);
    if (isDeleted()) return;
    if (pendingWorkTaskWithCount() > 0) cancelWalkBack();
    const bool isAdrift = level().isPlaying && stationaryActive && !selected && isUnoccupied();
    // Idle time has to be unbroken: 1400 ms adrift and then one tick occupied starts again from 0.
    timeUnoccupied = isAdrift && position != waitSpot() ? timeUnoccupied + ms : 0;
    if (timeUnoccupied >= walkBackDelayMs) backToWaitPosition();
}

}  // namespace cw
