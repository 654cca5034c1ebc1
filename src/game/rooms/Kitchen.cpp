#include "game/rooms/Kitchen.h"

#include "game/level/GameLevel.h"
#include "game/level/RoomScene.h"
#include "game/shift/Teacher.h"

namespace cw::kitchen {
namespace {

/// Over the wall above the oven and the stove, below the bar: at the usual place the lesson would lie over the
/// balloons of the guests at the back tables.
constexpr Vec2 panelInRoom{480, 222};

}  // namespace

void addTeaching(LevelDescription& description) {
    LevelHooks::chain(description.hooks.onShiftStarted, [](BaseLevel& level) {
        level.levelScene().add<Teacher>({{"layer", Scene::hudLayer}}, static_cast<GameLevel&>(level), false,
                                        panelInRoom);
    });
}

}  // namespace cw::kitchen
