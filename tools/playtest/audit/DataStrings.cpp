#include <algorithm>
#include <filesystem>

#include "engine/Modules.h"
#include "game/Game.h"
#include "game/minigames/MinigameCatalog.h"
#include "playtest/audit/Audit.h"

namespace cw::playtest {
namespace {

namespace fs = std::filesystem;

/// Globals that hold no references: the texts themselves, and the manifests' records.
bool isPassedOver(const Value& global) {
    return global == "texts" || global == "resourceList";
}

std::vector<std::string> dataModules(const fs::path& dataDir) {
    std::vector<std::string> modules;
    for (const fs::path& file : fs::recursive_directory_iterator(dataDir)) {
        if (file.extension() != ".tbl") continue;
        const fs::path path = file.lexically_relative(dataDir).replace_extension();
        const bool isManifest = path.string().find("CompiledResources") != std::string::npos;
        if (!isManifest && !Modules::isLanguage(path.begin()->string())) modules.push_back(path);
    }
    // A folder's modules may build on those of the folders round it.
    std::ranges::sort(modules, {},
                      [](const std::string& path) { return std::pair(std::ranges::count(path, '/'), path); });
    return modules;
}

/// A game's file may build on the games listed before it. The scripts of rooms and levels fill in a description that
/// their loader hands them with the earlier layers in it.
void prepareDescriptionFor(Game& game, const std::string& module) {
    game.globals.set("levelDesc", Table());
    if (module.starts_with("script/minigames/"))
        minigames::readEarlierGames(game, fs::path(module).filename().string());
    if (module.starts_with("images/trophy/")) game.modules().dofile("script/rooms/defaults/trophy_roam");
    const bool isLevel = module.starts_with("script/levels/");
    if (isLevel || module.starts_with("script/rooms/defaults/")) game.modules().dofile("script/Values");
    if (!isLevel) return;
    const std::string name = fs::path(module).filename();
    game.modules().dofile("script/rooms/defaults/" + name.substr(0, name.find('_')) + "_game", false);
}

/// Walks the globals after each module, and takes only what is new.
class Collector {
public:
    void collect(const std::string& module, const Table& globals, const Value& returned) {
        moduleName = module;
        const std::string section = module.starts_with("script/minigames/") ? "minigames" : "";
        globals.forEach([&](const Value& name, const Value& value) {
            if (!isPassedOver(name))
                walk(value, {.key = name.toString(), .section = section, .place = name.toString()}, true);
        });
        walk(returned, {.place = "its result"}, false);
    }

    std::vector<DataString> strings;

private:
    void walk(const Value& value, DataString at, bool isGlobal) {
        if (value.isString() && seenStrings.insert(at.place + "=" + value.string()).second) {
            at.text = value.string();
            at.place = moduleName + ": " + at.place;
            strings.push_back(std::move(at));
        } else if (value.isTable() && (seenTables.insert(value.tablePtr()).second || isGlobal)) {
            // Many modules add to one global table, so those are walked again.
            if (value["section"].isString()) at.section = value["section"].string();
            value.table().forEach(
                [&](const Value& key, const Value& item) { walk(item, inside(at, value, key), false); });
        }
    }

    static DataString inside(DataString at, const Value& table, const Value& key) {
        at.place += key.isString() ? "." + key.string() : "[" + key.toString() + "]";
        if (key.isString()) {
            at.key = key.string();
            at.owner = table.tablePtr();
        }
        return at;
    }

    std::string moduleName;
    std::set<TablePtr> seenTables;
    std::set<std::string> seenStrings;
};

}  // namespace

std::vector<DataString> collectDataStrings(Game& game) {
    Collector collector;
    collector.collect("start-up", game.globals, {});
    for (const std::string& module : dataModules(game.options.dataDir)) {
        game.log.guard([&] {
            prepareDescriptionFor(game, module);
            collector.collect(module, game.globals, game.modules().dofile(module));
        });
    }
    return std::move(collector.strings);
}

}  // namespace cw::playtest
