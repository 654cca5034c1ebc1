/*
 * Lets a worker fetch a thing for the heroine: a click queues the work, and its start sends the
 * object flying to her before it removes itself.
 */
#include "game/objects/FetchObject.h"

#include "core/ClassInfo.h"
#include "engine/Engine.h"
#include "engine/sound/SoundManager.h"
#include "engine/tasks/TaskSystem.h"
#include "game/characters/Character.h"
#include "game/level/BaseLevel.h"
#include "game/tasks/WorkTask.h"

namespace cw {

void FetchObject::describe(ClassInfo<FetchObject>& info) {
    // What the one who asks for it says.
    info.reads({"requestId"});
}
namespace {

constexpr double reachMs = 300;
constexpr double jumpMs = 400;
constexpr Vec2 overHead{0, -330};
constexpr double arrivingAlpha = 0.6;

}  // namespace

void FetchObject::init(const Table& desc) {
    Object::init(desc);
    clickable = true;
    visible = false;
}

// The request is cleared as soon as the task is queued, so a second click no longer matches the
// name and queues nothing. The click counts as handled either way.
bool FetchObject::onClick() {
    Character* hero = level().hero.get();
    Character* worker = chooseWorkCharacter();
    if (!hero || !worker || hero->fetchObject != name) return true;
    level().taskSystem().queue<WorkTask>(*worker, *this);
    hero->fetchObject.clear();
    engine().sound().playSample("product_clicked:sound");
    return true;
}

std::optional<bool> FetchObject::onWorkStart(WorkTask& task) {
    // Held as a handle because the pickup comes 300 ms later, when she may be gone. The object
    // changes parents before the 400 ms jump, and is removed after 700 ms in all.
    const Handle<GameNode> hero = level().hero.get();
    const auto pickUp = [this, hero] {
        engine().sound().playSample("food_to_tray:sound");
        if (hero) becomeChildOf(*hero);
        relocateAnchor(anchors::center);
    };
    animate({{.delay = reachMs, .call = pickUp},
             {.alpha = arrivingAlpha, .jump = Jump{hero, overHead}, .duration = jumpMs},
             {.remove = true}});
    return Object::onWorkStart(task);
}

}  // namespace cw
