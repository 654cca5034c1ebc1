/*
 * Supplies the ward's hooks: moving shop items for the room, and a gentler start with a Teacher or
 * chance remarks for single levels. The shop items are set up when the level is initialized and
 * again when the shift starts, so an upgrade gained in between still brings the fish to life.
 */
#include "game/rooms/Ward.h"

#include "core/Convert.h"
#include "engine/tasks/TaskSystem.h"
#include "game/Game.h"
#include "game/Player.h"
#include "game/level/GameLevel.h"
#include "game/level/RoomScene.h"
#include "game/objects/Object.h"
#include "game/rooms/Swim.h"
#include "game/shift/Teacher.h"
#include "game/tasks/MessageTasks.h"

namespace cw::ward {
namespace {

constexpr Rect fishWaters = Rect::fromEdges(1816, 1072, 1857, 1094);
constexpr double healthDropWhileLearning = 0.6;
constexpr int wendlesLines = 7;

void spin(Object* fan, double frameTime) {
    if (!fan) return;
    fan->defaultCycles = endless;
    fan->defaultFrameTime = frameTime;
}

void animateShopItems(BaseLevel& level) {
    // The slightly different frame times let the two fans slip out of step.
    spin(level.getObject("fan-deco1"), 80);
    spin(level.getObject("fan-deco2"), 82);
    SpriteExt* fish = level.getSpriteExt("fish");
    if (fish && level.game().player().hasUpgrade("room1_checkout_item"))
        // A leg sets off from where the last one ended, so for that frame the shop's fish looks right.
        fish->handlers.onTick = Swim(*fish, fishWaters, Swim::WhenStill::FaceRight);
}

}  // namespace

void addRoomHooks(LevelDescription& description) {
    LevelHooks::chain(description.hooks.onInitialized, animateShopItems);
    // This assignment replaces whatever hook was there, so addTeaching, which chains to the same
    // one, has to be applied afterwards.
    description.hooks.onShiftStarted = animateShopItems;
}

void addTeaching(LevelDescription& description) {
    LevelHooks::chain(description.hooks.onShiftStarted, [](BaseLevel& level) {
        level.valueModifiers.multipliers["healthDropMultiplier"] = healthDropWhileLearning;
        // The cast is unchecked, so this may only be used for levels that are a GameLevel.
        level.levelScene().add<Teacher>({{"layer", Scene::hudLayer}}, static_cast<GameLevel&>(level));
    });
}

void addWendlesRemarks(LevelDescription& description) {
    description.hooks.onFillBarStart = [](BaseLevel& level, Object& item) {
        const auto line = static_cast<int>(level.engine().random(1, wendlesLines));
        auto& remark = level.taskSystem().queue<MessageTask>(item);
        // A draw of 3 gives EP1_DAY4_EVENT_3; a line added to the texts is heard only once
        // wendlesLines is raised.
        remark.textId = "EP1_DAY4_EVENT_" + std::to_string(line);
        remark.look = {{"offset", toValue(Vec2{100, 0})}};
        remark.needsClick = false;
        remark.duration = 1000;
    };
}

}  // namespace cw::ward
