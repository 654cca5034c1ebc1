#include <fmt/core.h>

#include <algorithm>
#include <regex>
#include <set>

#include "core/Class.h"
#include "engine/Modules.h"
#include "engine/scenes/SceneManager.h"
#include "game/Game.h"
#include "game/level/BaseLevel.h"
#include "game/level/LevelDescription.h"
#include "game/level/LevelEvent.h"
#include "game/level/LevelId.h"
#include "game/level/LevelScene.h"
#include "playtest/audit/Audit.h"
#include "playtest/commands/LevelCommand.h"

namespace cw::playtest {
namespace {

/// The modules that a level is put together from, the most particular first.
std::vector<std::string> sourcesOf(Game& game, const LevelId& id) {
    std::vector<std::string> modules{"script/levels/" + id.name, "script/rooms/defaults/" + id.room + "_game",
                                     "script/rooms/layouts/" + id.room, "script/Values"};
    std::erase_if(modules, [&](const std::string& module) { return !game.modules().exists(module); });
    return modules;
}

/// "data/<module>.tbl:<line>" of the first assignment to the key in those modules; empty when none has one, as for a
/// key that code sets.
std::string placeOf(Game& game, const std::vector<std::string>& modules, const std::string& key) {
    const std::regex assignment("(^|[^A-Za-z0-9_])" + key + "\\s*=[^=]");
    for (const std::string& module : modules) {
        const std::string text = game.modules().textOf(module);
        std::smatch found;
        if (!std::regex_search(text, found, assignment)) continue;
        const auto line = 1 + std::count(text.begin(), text.begin() + found.position(0), '\n');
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

}  // namespace

void checkKeys(Audit& audit) {
    Game& game = audit.game;
    const std::set<std::string> valueKeys = baseValueKeys(game);
    const auto flagKey = [&](const std::string& place, const std::string& what, const std::string& key) {
        audit.flag("key", place, fmt::format("{}: {} has the key '{}', which nothing reads", place, what, key));
    };

    for (const std::string& name : levelIds(game)) {
        const LevelId id = *LevelId::find(game.globals, name);
        const std::vector<std::string> modules = sourcesOf(game, id);
        game.log.guard([&] {
            LevelScene& scene = game.scenes().showScene<LevelScene>({{"level", name}});
            BaseLevel& level = scene.level();
            const Class* eventClass = level.event ? level.event->getClass() : nullptr;
            for (GameNode* node : level.subtree()) {
                const Class* own = node->getClass();
                node->extraFields.forEach([&](const Value& key, const Value& value) {
                    // Code adds methods to a level; data holds no functions.
                    if (!key.isString() || value.isCallable()) return;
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
}

}  // namespace cw::playtest
