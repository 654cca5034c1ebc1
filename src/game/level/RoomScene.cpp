#include "game/level/RoomScene.h"

#include "core/Convert.h"
#include "engine/scenes/SceneManager.h"
#include "engine/tasks/TaskSystem.h"
#include "engine/tasks/TasksAnimation.h"
#include "game/Game.h"
#include "game/level/Cutscenes.h"
#include "game/level/GameLevel.h"
#include "game/level/RoamingLevel.h"
#include "game/level/StoryMode.h"
#include "game/level/Tray.h"
#include "game/objects/BalloonDialog.h"
#include "game/objects/Mouse.h"
#include "game/objects/Object.h"
#include "game/objects/SpriteExt.h"
#include "game/shift/Shift.h"

namespace cw {
namespace {

/// Above the covers of fades, so that a story can be skipped while the screen is black.
constexpr int storyLayer = Scene::coverLayer + 1;
constexpr double blackFadeMs = 500;
/// A player busy in the room sees a line this long after it came up, or after each further tap on the room, though
/// never later than the longest.
constexpr double lineSeenAfterMs = 450;
constexpr double lineSeenAfterTapMs = 350;
constexpr double lineSeenAtTheLatestMs = 1200;

/// Whether the first thing that the steps put before the player is a fade from black; absent when they show nothing.
std::optional<bool> opensFromBlack(const Table& steps) {
    for (const Value& step : steps.list()) {
        if (step["taskEnabled"].isFalse()) continue;
        const auto kind = fieldOf<std::string>(step.table(), "class");
        if (kind == "FadeScreenTask") return fieldOf(step.table(), "fadeIn", 0.0) <= 0;
        if (kind == "MessageTask" || kind == "PlayMovieTask" || kind == "GoToGameTask") return false;
        if (!step["tasks"].isTable()) continue;
        if (const std::optional<bool> nested = opensFromBlack(step["tasks"].table())) return nested;
    }
    return std::nullopt;
}

/// What of the room a tap can set to work: its own things, and the trays along its foot.
bool isOfRoom(const GameNode& node) {
    return node.ancestor<BaseLevel>() || dynamic_cast<const Tray*>(&node) || node.ancestor<Tray>();
}

}  // namespace

void RoomScene::init(const Table& desc) {
    Scene::init(desc);
    clickable = true;
    story = add<StoryMode>({{"layer", storyLayer}});
    story->onSkip = [this] { level().taskSystem().startSkipping(); };

    if (desc.has("level")) shift = LevelId::fromValue(engine().globals, desc["level"]);
    const auto room = fieldOf<std::string>(desc, "room", shift.room);
    const auto opening = fieldOf<std::string>(desc, "animation");
    const TablePtr record = findCutscene(engine(), opening);
    require(opening.empty() || record, "There is no cutscene '" + opening + "'");
    enterRoom(record ? fieldOf<std::string>(*record, "room", room) : room, opening);
    if (record && playCutscene(opening) && desc["skipping"].isTrue()) level().taskSystem().startSkipping();
    if (desc["startShift"].isTrue()) level().fireTrigger("startShift");
}

void RoomScene::enterRoom(const std::string& room, const std::string& script) {
    if (currentLevel && level().id().room == room) return;
    require(!room.empty(), "A level scene needs a level or a room");
    if (currentLevel) level().remove();
    story->hideClickToContinue();
    Game& game = Game::of(*this);
    if (room == shift.room) {
        GameLevel& shiftLevel = add<GameLevel>({}, LevelDescription::ofShift(game, shift));
        shiftLevel.sendToBack();
        onShiftEntered(shiftLevel);
    } else {
        add<RoamingLevel>({}, LevelDescription::ofRoom(game, room, script, shift)).sendToBack();
    }
    currentLevel = game.level();
}

TasksAnimation* RoomScene::playCutscene(const std::string& id, const std::string& file) {
    const TablePtr record = findCutscene(engine(), id, file);
    if (!record) return nullptr;
    if (record->has("room")) enterRoom((*record)["room"].string(), id);
    if (record->has("area")) level().camera.show(level().camera.area((*record)["area"].string()));
    opensFromBlack(fieldOf(*record, "tasks", Table())).value_or(false) ? holdBlack() : fadeBlackAway();
    return level().taskSystem().createAnimation(id);
}

TasksAnimation* RoomScene::playInterlude(const std::string& id) {
    TasksAnimation* played = playCutscene(id);
    if (played) interlude = *played;
    return played;
}

void RoomScene::withholdRoomTaps(double ms, double longestMs) {
    tapsWithheldMs = std::max(tapsWithheldMs, ms);
    withheldAgainMs = ms;
    withholdingLeftMs = std::max({withholdingLeftMs, ms, longestMs});
}

void RoomScene::notePress(Vec2 global) {
    // A player still tapping in the same beat has yet to see what is now in front of them.
    if (tapsWithheldMs > 0) tapsWithheldMs = std::min(std::max(tapsWithheldMs, withheldAgainMs), withholdingLeftMs);
    if (!currentLevel) return;
    const GameNode* target = pick(global);
    const bool isOnRoom = target && target != this && isOfRoom(*target);
    wasLastPressOnRoom = isOnRoom;
    if (lineUnseenMs > 0) {
        lineUnseenMs = isOnRoom ? std::min(std::max(lineUnseenMs, lineSeenAfterTapMs), lineUnseenLeftMs) : 0;
    }
    if (level().taskSystem().wantsClick() && !isStillBusyInRoom()) return;
    for (Mouse* mouse : level().objectsOf<Mouse>()) mouse->noticeLateTap(global);
}

void RoomScene::noteLineShown() {
    // One who read the line before on goes on reading; one whose last tap was for the room is still at work there.
    if (!isInterlude() || !wasLastPressOnRoom) return;
    lineUnseenMs = lineSeenAfterMs;
    lineUnseenLeftMs = lineSeenAtTheLatestMs;
}

bool RoomScene::isStillBusyInRoom() const {
    return lineUnseenMs > 0 && isInterlude();
}

bool RoomScene::isInterlude() const {
    return interlude && !pending;
}

void RoomScene::goToCutscene(std::string id, const std::string& file, std::string scene) {
    require(findCutscene(engine(), id, file) != nullptr, "There is no cutscene '" + id + "'");
    pending = {.cutscene = std::move(id), .scene = std::move(scene), .isSkipped = level().taskSystem().isSkipping()};
    holdBlack();
}

void RoomScene::goToRoom(std::string room, std::string area) {
    pending = {.room = std::move(room), .area = std::move(area)};
    holdBlack();
}

void RoomScene::handOver() {
    const HandOver next = *std::exchange(pending, {});
    if (!next.scene.empty()) {
        Table scene = engine().scenes().createScene(next.scene);
        scene.set("animation", next.cutscene);
        scene.set("skipping", next.isSkipped);
        if (!shift.name.empty()) scene.set("level", shift.name);
        return engine().scenes().gotoScene(std::move(scene));
    }
    // What the last cutscene left over the screen has done its work, as has a mini-game that ended in the dark.
    for (GameNode* node : children()) {
        if (isLeftOver(*node) && black != node) node->remove();
    }
    if (!next.cutscene.empty()) {
        // The player skipped the story, not one scene of it.
        if (playCutscene(next.cutscene) && next.isSkipped) level().taskSystem().startSkipping();
        return;
    }
    enterRoom(next.room);
    if (!next.area.empty()) level().camera.show(level().camera.area(next.area));
}

void RoomScene::holdBlack() {
    if (black) return;
    black = add<Sprite>({{"draw", "color"}, {"color", 0}, {"layer", coverLayer}, {"layout", "fullScreen"}});
}

void RoomScene::releaseBlack() {
    if (black && !pending) black->remove();
}

void RoomScene::fadeBlackAway() {
    GameNode* cover = std::exchange(black, nullptr).get();
    if (cover) cover->animate({{.alpha = 0, .duration = blackFadeMs, .remove = true}});
}

void RoomScene::tick(double ms) {
    tapsWithheldMs = std::max(0.0, tapsWithheldMs - ms);
    withholdingLeftMs = std::max(0.0, withholdingLeftMs - ms);
    lineUnseenMs = std::max(0.0, lineUnseenMs - ms);
    lineUnseenLeftMs = std::max(0.0, lineUnseenLeftMs - ms);
    if (!currentLevel || (!pending && !black)) return;
    const TaskSystem& tasks = level().taskSystem();
    const bool isStoryOver = tasks.animations().empty();
    if (pending) {
        pending->isSkipped = pending->isSkipped || tasks.isSkipping();
        if (isStoryOver) handOver();
    } else if (isStoryOver || tasks.isSkipping()) {
        fadeBlackAway();
    }
}

GameNode* RoomScene::pick(Vec2 global) {
    GameNode* picked = Scene::pick(global);
    const bool isInRoom = picked && isOfRoom(*picked);
    if (tapsWithheldMs > 0 && (picked == this || isInRoom)) return nullptr;
    if (!isInRoom) return picked;
    // While a line waits to be read, a tap anywhere on the room only moves the story on, once the player has seen it.
    if (pending || (level().taskSystem().wantsClick() && !isStillBusyInRoom())) return this;
    const auto* sprite = dynamic_cast<SpriteExt*>(picked);
    if (!sprite) return picked;
    if (isInterlude() && dynamic_cast<const Object*>(sprite) && !sprite->ancestor<BalloonDialog>()) return picked;
    return story->isActive() && !sprite->clickableDuringStory ? this : picked;
}

void RoomScene::dropPressOnRoom() {
    Pointer& pointer = engine().scenes().pointer;
    const GameNode* held = pointer.holding();
    if (held && (held == this || isOfRoom(*held))) pointer.cancel();
}

bool RoomScene::isLeftOver(const GameNode& node) const {
    return node.layer == coverLayer;
}

bool RoomScene::onClick() {
    auto* shiftLevel = dynamic_cast<GameLevel*>(currentLevel.get());
    if (shiftLevel && shiftLevel->isClockRunning()) shiftLevel->shift().sending.deselect();
    return currentLevel && level().taskSystem().click();
}

}  // namespace cw
