#include "game/rooms/Roaming.h"

#include "core/Convert.h"
#include "engine/tasks/TaskSystem.h"
#include "game/Game.h"
#include "game/Player.h"
#include "game/characters/Character.h"
#include "game/level/BaseLevel.h"
#include "game/level/RoamingScene.h"

namespace cw::roaming {
namespace {

constexpr int openPackageIdx = 999912;
constexpr const char* openPackageId = "openPackageAnim";
constexpr Vec2 middleOfLounge{1015, 1024};
constexpr double remarkMs = 6000;

Table listOf(std::initializer_list<Value> items) {
    Table list;
    for (const Value& item : items) list.push(item);
    return list;
}

Table walkTo(Vec2 target, const Value& direction) {
    return {{"class", "WalkToTask"},
            {"actor", "ambrel"},
            {"target", toValue(target)},
            {"playDefaultOnFinish", true},
            {"directionOnFinish", direction}};
}

Table remark(std::string_view textId) {
    return {{"class", "MessageTask"},
            {"offset", toValue(Vec2{})},
            {"textId", textId},
            {"needsClick", false},
            {"duration", remarkMs}};
}

Table stepsOfUnwrapping(std::string_view textId, const Object& present) {
    const auto own = [&](const char* key, const Value& fallback) {
        const Value given = present.getField(key);
        return given.isAbsent() ? fallback : given;
    };
    const Table delight{{"class", "PlayAnimationTask"},
                        {"actor", "ambrel"},
                        {"animation", own("workAnimation", "greet-overdone")},
                        {"cycles", own("workCycles", 2)},
                        {"duration", own("workDuration", 2000)},
                        {"frameTime", own("workFrameTime", 150)},
                        {"whenFinished", own("workWhenFinished", "default")},
                        {"wait", false}};
    Table line = remark(textId);
    line.set("actor", "ambrel");
    return listOf({walkTo(present.getWorkPosition(), own("workDirection", "down")),
                   Table{{"class", "TaskGroup"}, {"tasks", listOf({delight, line})}}, walkTo(middleOfLounge, "down")});
}

void animateBuy(BaseLevel& level, std::string_view textId, Object& present) {
    Table& globals = level.engine().globals;
    globals.setDefault("animationsList", Table());
    Table& animations = globals["animationsList"].table();
    animations.setDefault(openPackageIdx, Table());
    Table& record = animations.at(Value(openPackageIdx)).table();
    record.set("class", "TasksAnimation");
    record.set("id", openPackageId);
    record.set("idx", openPackageIdx);
    record.set("sequential", true);
    record.set("actors", listOf({"ambrel"}));
    record.set("tasks", stepsOfUnwrapping(textId, present));
    level.taskSystem().createAnimation(openPackageId);
}

void removeBoxes(BaseLevel& level) {
    for (SpriteExt* sprite : level.getSpriteExts()) {
        const Value group = sprite->getField("upgradeGroup");
        if (group.isString() && !level.game().player().hasUpgrade(group.string())) sprite->visible = false;
    }
}

void say(Character& speaker, std::string_view textId) {
    speaker.level().taskSystem().cancelAllTasksFor(speaker);
    speaker.addTask(remark(textId));
}

void askForNext(Character& asker, std::vector<Handle<Object>> kit) {
    std::erase_if(kit, [](const Handle<Object>& item) { return !item; });
    if (kit.empty()) return say(asker, "ROAM_FETCH_DONE");
    const Handle<Object> wanted = kit.front();
    asker.level().hero->fetchObject = wanted->name;
    wanted->addSprite("hint_arrow:game", wanted->headTop(), anchors::bottom)
        .animate({{.delayWhile = [&asker] { return !asker.level().hero->fetchObject.empty(); }, .remove = true}});
    say(asker, wanted->getField("requestId").string());
    asker.animate({{.delayWhile = [wanted] { return static_cast<bool>(wanted); },
                    .call = [&asker, kit] { askForNext(asker, kit); }}});
}

void startKitCheck(BaseLevel& level) {
    std::vector<Handle<Object>> kit;
    for (GameNode* node : level.getSpritesByExactType("FetchObject")) {
        node->visible = true;
        kit.emplace_back(static_cast<Object&>(*node));
    }
    askForNext(level.createCharacter(level.getField("kitChecker").table()), kit);
}

}  // namespace

void addLoungeHooks(LevelDescription& description) {
    description.hooks.animateBuy = animateBuy;
    description.hooks.removeBoxes = removeBoxes;
}

void addHallwayHooks(LevelDescription& description) {
    description.hooks.handleTutorial = RoamingScene::quarn_handleTutorial;
}

void addToiletHooks(LevelDescription& description) {
    description.hooks.handleTutorial = [](BaseLevel&, std::string_view) {};
    description.hooks.preInitializeLevel = [](BaseLevel& level) { level.engine().log.info(level.id().room); };
}

void addAmbulanceHooks(LevelDescription& description) {
    description.hooks.onRoamingStarted = startKitCheck;
}

}  // namespace cw::roaming
