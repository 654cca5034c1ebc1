/*
 * Finds the level through the task system's host. `game` and `scene` go through `level`, so all
 * three throw a `Fault` where the host is no `BaseLevel`.
 */
#include "game/tasks/LevelTask.h"

#include "core/Fault.h"
#include "engine/tasks/TaskSystem.h"
#include "game/level/BaseLevel.h"

namespace cw {

Game& LevelTask::game() const {
    return level().game();
}

BaseLevel& LevelTask::level() const {
    auto* host = dynamic_cast<BaseLevel*>(&system().host);
    if (!host) throw Fault(toString() + " needs a level");
    return *host;
}

RoomScene& LevelTask::scene() const {
    return level().levelScene();
}

bool InstantTask::start() {
    perform();
    return false;
}

}  // namespace cw
