/*
 * Makes a room a place to stroll in: `init` sets the camera, creates the heroine and hangs the
 * signs, and taps then send her about. Taps and signs both go through `walkHeroTo`, which first
 * drops what she was doing, so the latest order wins. A sign queues its change of scene behind the
 * walk, and a tap elsewhere on the way calls off both.
 */
#include "game/screens/RoamingScene.h"

#include "core/Convert.h"
#include "engine/nodes/Button.h"
#include "engine/scenes/SceneManager.h"
#include "engine/sound/SoundManager.h"
#include "engine/tasks/TaskSystem.h"
#include "engine/tasks/TasksAnimation.h"
#include "game/Game.h"
#include "game/characters/Character.h"
#include "game/level/BaseLevel.h"
#include "game/screens/DayFlow.h"
#include "game/tasks/WalkToTask.h"
#include "game/tasks/WorkTask.h"

namespace cw {
namespace {

/// People fade out beyond the room's sides.
constexpr double marginAtSides = 80;

}  // namespace

void RoamingScene::init(const Table& desc) {
    LevelScene::init(desc);
    // Added only when the scene's data has no "map" child of its own; `tick` finds it by that
    // name.
    if (!getChild("map")) newChild(engine().globals["blueprints"]["back_to_map"].table()).layer = hudLayer;
    engine().sound().setMusicAndMood("map");

    BaseLevel& room = level();
    const Table& fields = room.extraFields;
    room.camera.show(room.camera.area(fieldOf<std::string>(fields, "strollArea", "area0")));
    // Takes "strollStart" if given, then the room's own hero position, then the middle of the
    // view. The camera has to show its area before this, since the middle is taken from it.
    const Vec2 start = fieldOf(fields, "strollStart", room.heroPos.value_or(room.camera.view().center()));
    room.createCharacter({{"traits", room.heroName}, {"position", toValue(start)}});
    for (const Table& sign : fieldOf(fields, "signs", std::vector<Table>())) addSign(sign);
    room.hooks.onRoamingStarted(room);
}

void RoamingScene::addSign(const Table& sign) {
    // A sign without a "scene" leads to "roam". Its room is only a default, for a scene that does
    // not name one itself.
    Table next = engine().scenes().createScene(fieldOf<std::string>(sign, "scene", "roam"));
    next.setDefault("room", sign["room"]);
    const Vec2 exit = fieldOf<Vec2>(sign, "exit");
    Button& button = level().topLayer().add<Button>({{"name", sign["name"]},
                                                     {"setup", "way_sign"},
                                                     {"textId", sign["textId"]},
                                                     {"x", sign["x"]},
                                                     {"y", sign["y"]}});
    // Signs whose exit lies left of the middle of the view are mirrored.
    button.flipHorizontal = exit.x < level().camera.view().center().x;
    button.handlers.onClick = [this, next, exit] {
        walkHeroTo(exit);
        // Queued for the heroine after her walk, so the scene changes when she arrives. Queued
        // before `walkHeroTo`, it would be cancelled with her other tasks.
        level().taskSystem().queueCall(*level().hero, [this, next] { engine().scenes().gotoScene(next); });
    };
}

void RoamingScene::onEntered() {
    level().hooks.handleTutorial(level(), walkingStep);
}

void RoamingScene::tick(double ms) {
    LevelScene::tick(ms);
    // The way back to the map is hidden while an animation plays or the scene is handing over.
    if (GameNode* map = getChild("map")) map->visible = level().taskSystem().animations().empty() && !isHandingOver();
}

void RoamingScene::onPointerUp(Vec2 global) {
    // A tap that a click handler takes does not also send her walking.
    if (onClick()) return;
    // What she has been sent to work on is seen through.
    if (!level().taskSystem().tasksOf<WorkTask>(*level().hero).empty()) return;
    const Rect view = level().camera.view();
    const Vec2 point = level().toLocal(global);
    // Keeps her where she is not faded: in a view from 0 to 1366, a tap at 20 sends her to 80 and
    // one at 1350 to 1286.
    walkHeroTo({std::clamp(point.x, view.x + marginAtSides, view.right() - marginAtSides), point.y});
}

void RoamingScene::interruptHero() {
    TaskSystem& tasks = level().taskSystem();
    // Stops the animations of the whole room, not just hers, before her own tasks go.
    for (TasksAnimation* animation : tasks.animations()) tasks.cancelTask(*animation);
    tasks.cancelAllTasksFor(*level().hero);
}

void RoamingScene::walkHeroTo(Vec2 point) {
    interruptHero();
    // A tap on a blocked spot leads her to the free point nearest to it.
    const Vec2 reachable = level().walkMap().nearestFreePoint(point);
    WalkToTask& walk = level().taskSystem().queue<WalkToTask>(*level().hero);
    walk.setTarget(reachable);
    walk.playDefaultOnFinish = true;
}

void RoamingScene::onBack() {
    DayFlow::goToMap(Game::of(*this));
}

bool RoamingScene::handleCommand(std::string_view command, GameNode&) {
    if (command != "map") return false;
    onBack();
    return true;
}

}  // namespace cw
