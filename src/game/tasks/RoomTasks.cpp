/*
 * Turns characters, sends them out of the room, and changes the room, cutscene or camera view. The
 * direction, game and animation tasks do their work in start() and return false, leaving nothing
 * to update. ExitTask builds on the walk, and GoToAreaTask either changes the room at once or pans
 * the camera over its duration.
 */
#include "game/tasks/RoomTasks.h"

#include "core/ClassInfo.h"
#include "core/Curves.h"
#include "engine/tasks/TaskSystem.h"
#include "game/characters/Character.h"
#include "game/level/GameLevel.h"
#include "game/level/RoomScene.h"

namespace cw {
namespace {

BaseLevel& levelOf(const Task& task) {
    // The cast is unchecked: these tasks may run only in a task system whose host is a BaseLevel.
    return static_cast<BaseLevel&>(task.system().host);
}

}  // namespace

void DirectionTask::describe(ClassInfo<DirectionTask>& info) {
    info.field("direction", &DirectionTask::direction);
}

bool DirectionTask::start() {
    if (direction) actorAs<SpriteExt>().direction = *direction;
    return false;
}

void ExitTask::describe(ClassInfo<ExitTask>& info) {
    info.field("exit", &ExitTask::exit);
    info.field("exitIdx", &ExitTask::exitIdx);
}

Vec2 ExitTask::destination() {
    if (exit) return *exit;
    const std::vector<Vec2>& exits = levelOf(*this).exits;
    // A set `exit` never gets here. With two exits, the indices 0 and 1 pass and 2 fails.
    require(exitIdx < exits.size(), "The room has no exit " + std::to_string(exitIdx));
    return exits[exitIdx];
}

void ExitTask::finish() {
    // The walk is wound up while the actor is still in place; the removal has to come last.
    WalkToTask::finish();
    actor->remove();
}

bool GoToGameTask::start() {
    auto* level = dynamic_cast<GameLevel*>(&levelOf(*this));
    require(level, "There is no shift to start in the room '" + levelOf(*this).id().room + "'");
    level->shiftStart();
    return false;
}

void GoToAnimationTask::describe(ClassInfo<GoToAnimationTask>& info) {
    info.field("animationName", &GoToAnimationTask::animationName);
    info.field("animationFile", &GoToAnimationTask::animationFile);
    info.field("scene", &GoToAnimationTask::sceneName);
}

bool GoToAnimationTask::start() {
    levelOf(*this).levelScene().goToCutscene(animationName, animationFile, sceneName);
    return false;
}

void GoToAreaTask::describe(ClassInfo<GoToAreaTask>& info) {
    info.field("area", &GoToAreaTask::area);
    info.field("room", &GoToAreaTask::room);
}

bool GoToAreaTask::start() {
    BaseLevel& level = levelOf(*this);
    // An empty `room` or the present one means a camera pan; for another room the change itself is
    // the whole task.
    if (!room.empty() && room != level.id().room) {
        level.levelScene().goToRoom(room, area);
        return false;
    }
    from = level.camera.view();
    to = level.camera.area(area);
    return true;
}

bool GoToAreaTask::update(double ms) {
    const bool isDone = Task::update(ms);
    const double f = math::scurve(clampedFraction());
    // Corner and size run side by side, so the view moves and zooms together: from 1000 wide to
    // 600, f = 0.5 gives 800.
    const Vec2 corner = math::lerp(f, from.topLeft(), to.topLeft()), size = math::lerp(f, from.size(), to.size());
    levelOf(*this).camera.show({corner.x, corner.y, size.x, size.y});
    return isDone;
}

void GoToAreaTask::finish() {
    // Shows the target view itself, wherever the last update left the camera.
    levelOf(*this).camera.show(to);
}

}  // namespace cw
