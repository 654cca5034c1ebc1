#include "game/rooms/Kitchen.h"

#include "game/level/GameLevel.h"
#include "game/level/RoomScene.h"
#include "game/shift/Teacher.h"

namespace cw::kitchen {

void addTeaching(LevelDescription& description) {
    LevelHooks::chain(description.hooks.onShiftStarted, [](BaseLevel& level) {
        level.levelScene().add<Teacher>({{"layer", Scene::hudLayer}}, static_cast<GameLevel&>(level), false);
    });
}

}  // namespace cw::kitchen
