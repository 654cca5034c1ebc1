#include "game/rooms/Ward.h"

#include "core/Convert.h"
#include "core/Curves.h"
#include "game/Game.h"
#include "game/Player.h"
#include "game/level/GameLevel.h"
#include "game/level/LevelScene.h"
#include "game/objects/Object.h"
#include "game/shift/Teacher.h"

namespace cw::ward {
namespace {

constexpr Rect fishWaters = Rect::fromEdges(1816, 1072, 1857, 1094);
constexpr Range fishLegMs{3000, 10000};
constexpr double healthDropWhileLearning = 0.6;
constexpr int wendlesLines = 7;

/// The fish's `onTick`: it drifts from one spot of its bowl to the next.
class Swim {
public:
    explicit Swim(SpriteExt& swimmer) : fish(swimmer) { startLeg(); }

    void operator()(double ms) {
        elapsedMs += ms;
        if (elapsedMs >= durationMs) startLeg();
        const double before = fish.position.x;
        fish.position = math::lerp(math::scurve(elapsedMs / durationMs), from, to);
        fish.flipHorizontal = fish.position.x < before;
    }

private:
    void startLeg() {
        Random& random = fish.engine().decorationRandom;
        elapsedMs = 0;
        durationMs = random(fishLegMs);
        from = fish.position;
        to = {random(fishWaters.x, fishWaters.right()), random(fishWaters.y, fishWaters.bottom())};
    }

    SpriteExt& fish;
    Vec2 from;
    Vec2 to;
    double elapsedMs = 0;
    double durationMs = 0;
};

void spin(Object* fan, double frameTime) {
    if (!fan) return;
    fan->defaultCycles = endless;
    fan->defaultFrameTime = frameTime;
}

void animateShopItems(BaseLevel& level) {
    spin(level.getObject("fan-deco1"), 80);
    spin(level.getObject("fan-deco2"), 82);
    SpriteExt* fish = level.getSpriteExt("fish");
    if (fish && level.game().player().hasUpgrade("room1_checkout_item")) fish->handlers.onTick = Swim(*fish);
}

}  // namespace

void addRoomHooks(LevelDescription& description) {
    LevelHooks::chain(description.hooks.onInitialized, animateShopItems);
    description.hooks.onShiftStarted = animateShopItems;
}

void addTeaching(LevelDescription& description) {
    LevelHooks::chain(description.hooks.onShiftStarted, [](BaseLevel& level) {
        level.valueModifiers.multipliers["healthDropMultiplier"] = healthDropWhileLearning;
        level.levelScene().add<Teacher>({{"layer", Scene::hudLayer}}, static_cast<GameLevel&>(level));
    });
}

void addWendlesRemarks(LevelDescription& description) {
    description.hooks.onFillBarStart = [](BaseLevel& level, Object& item) {
        const auto line = static_cast<int>(level.engine().random(1, wendlesLines));
        item.addTask({{"class", "MessageTask"},
                      {"textId", "EP1_DAY4_EVENT_" + std::to_string(line)},
                      {"offset", toValue(Vec2{100, 0})},
                      {"needsClick", false},
                      {"duration", 1000}});
    };
}

}  // namespace cw::ward
