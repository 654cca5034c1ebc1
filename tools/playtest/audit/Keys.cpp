#include <fmt/core.h>

#include <algorithm>
#include <functional>
#include <regex>
#include <set>

#include "core/Class.h"
#include "core/ClassRegistry.h"
#include "core/Convert.h"
#include "engine/Modules.h"
#include "engine/scenes/SceneManager.h"
#include "game/Game.h"
#include "game/level/BaseLevel.h"
#include "game/level/LevelDescription.h"
#include "game/level/LevelEvent.h"
#include "game/level/LevelId.h"
#include "game/level/RoomLayout.h"
#include "game/screens/LevelScene.h"
#include "playtest/audit/Audit.h"
#include "playtest/commands/LevelCommand.h"

namespace cw::playtest {
namespace {

using FlagKey = std::function<void(const std::string& place, const std::string& what, const std::string& key)>;

/// The modules that a level or a room is put together from, the most particular first.
std::vector<std::string> sourcesOf(Game& game, const std::string& script, const std::string& roomDefault,
                                   const std::string& room) {
    std::vector<std::string> modules{"script/levels/" + script, "script/rooms/defaults/" + roomDefault,
                                     "script/rooms/layouts/" + room, "script/Values"};
    std::erase_if(modules, [&](const std::string& module) { return !game.modules().exists(module); });
    return modules;
}

/// "data/<module>.tbl:<line>" of the first assignment to the key in those modules, after the first `after` in the
/// module where that stands; empty when none has one, as for a key that code sets.
std::string placeOf(Game& game, const std::vector<std::string>& modules, const std::string& key,
                    const std::string& after = {}) {
    const std::regex assignment("(^|[^A-Za-z0-9_])" + key + "\\s*=[^=]");
    for (const std::string& module : modules) {
        const std::string text = game.modules().textOf(module);
        const std::size_t start = text.find(after);
        std::smatch found;
        if (start == text.npos || !std::regex_search(text.begin() + start, text.end(), found, assignment)) continue;
        const auto line = 1 + std::count(text.begin(), text.begin() + start + found.position(0), '\n');
        return fmt::format("data/{}.tbl:{}", module, line);
    }
    return {};
}

/// Physiotherapy lists health classes of its own among its values; the character types keep those of the base values.
constexpr std::array unreadValues{"healthClasses"};

/// The keys of the base values, which every later layer may change but not add to.
std::set<std::string> baseValueKeys(Game& game) {
    Table scope;
    scope.set("levelDesc", Table());
    scope.set("characterTypes", Table());
    game.modules().dofile("script/Values", scope);
    std::set<std::string> keys(unreadValues.begin(), unreadValues.end());
    scope["levelDesc"]["values"].table().forEach([&](const Value& key, const Value&) {
        if (key.isString()) keys.insert(key.string());
    });
    return keys;
}

/// Each step of a cutscene's task tree, with the class that builds it: a step with `tasks` is a group.
void forEachStep(const Table& tasks, const std::function<void(const Table&, std::string_view)>& visit) {
    for (const Value& entry : tasks.list()) {
        if (!entry.isTable()) continue;
        const Table& step = entry.table();
        if (step["tasks"].isTable()) {
            visit(step, "TaskGroup");
            forEachStep(step["tasks"].table(), visit);
        } else {
            visit(step, fieldOf<std::string>(step, "class", "Task"));
        }
    }
}

/// The keys of the cutscenes' steps that their task classes do not list.
void checkSteps(Audit& audit, const FlagKey& flagKey) {
    Game& game = audit.game;
    const ClassRegistry& classes = game.classes();
    const std::vector<std::string> cutscenes = game.modules().list("script/animations");
    for (const char* listName : {"animationsList", "animationsDesc"}) {
        const TablePtr list = game.globals[listName].tablePtr();
        if (!list) continue;
        list->forEach([&](const Value&, const Value& record) {
            if (!record.isTable()) return;
            const std::string id = fieldOf<std::string>(record.table(), "id");
            forEachStep(fieldOf(record.table(), "tasks", Table()), [&](const Table& step, std::string_view className) {
                const Class* taskClass = classes.getClass(className);
                if (!taskClass) return;  // The references check reports it.
                step.forEach([&](const Value& key, const Value&) {
                    if (!key.isString() || TesselObject::isBuildingKey(key.string()) || taskClass->knows(key.string()))
                        return;
                    const std::string place = placeOf(game, cutscenes, key.string(), '"' + id + '"');
                    flagKey(place.empty() ? id : place, fmt::format("A {} of the cutscene '{}'", className, id),
                            key.string());
                });
            });
        });
    }
}

/// The keys of the objects of a level or a room, and those of its values, that nothing lists.
void checkRoom(Audit& audit, const Table& scene, const std::string& name, const std::vector<std::string>& modules,
               const std::set<std::string>& valueKeys, const FlagKey& flagKey) {
    Game& game = audit.game;
    game.log.guard([&] {
        BaseLevel& level = game.scenes().showScene<LevelScene>(scene).level();
        const Class* eventClass = level.event ? level.event->getClass() : nullptr;
        for (GameNode* node : level.subtree()) {
            const Class* own = node->getClass();
            node->extraFields.forEach([&](const Value& key, const Value& value) {
                // Code adds methods to a level; data holds no functions.
                if (!key.isString() || value.isCallable()) return;
                if (std::ranges::count(layoutKeys, key.string()) > 0) return;
                if ((own && own->knows(key.string())) || (eventClass && eventClass->knows(key.string()))) return;
                const std::string place = placeOf(game, modules, key.string());
                flagKey(place.empty() ? name : place, fmt::format("{} '{}'", node->className(), node->name),
                        key.string());
            });
        }
        level.values->forEach([&](const Value& key, const Value&) {
            if (!key.isString() || valueKeys.contains(key.string())) return;
            const std::string place = placeOf(game, modules, key.string());
            flagKey(place.empty() ? name : place, "The level's `values`", key.string());
        });
    });
}

}  // namespace

void checkKeys(Audit& audit) {
    Game& game = audit.game;
    const std::set<std::string> valueKeys = baseValueKeys(game);
    const FlagKey flagKey = [&](const std::string& place, const std::string& what, const std::string& key) {
        audit.flag("key", place + " " + key,
                   fmt::format("{}: {} has the key '{}', which nothing reads", place, what, key));
    };

    checkSteps(audit, flagKey);
    std::set<std::string> shiftRooms;
    for (const std::string& name : levelIds(game)) {
        const LevelId id = *LevelId::find(game.globals, name);
        shiftRooms.insert(id.room);
        checkRoom(audit, {{"level", name}}, name, sourcesOf(game, id.name, id.room + "_game", id.room), valueKeys,
                  flagKey);
    }
    for (const std::string& layout : game.modules().list("script/rooms/layouts")) {
        const std::string room = layout.substr(layout.rfind('/') + 1);
        if (!shiftRooms.contains(room))
            checkRoom(audit, {{"room", room}}, room, sourcesOf(game, {}, room + "_roam", room), valueKeys, flagKey);
    }
}

}  // namespace cw::playtest
