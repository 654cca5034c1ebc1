/*
 * Builds a level's description by running scripts that write into shared game globals, with
 * registered code run after the room default and the level script. The global `levelDesc` and
 * `description.fields` are one table, so what a script sets there is at once visible to the later
 * layers. The order of the steps matters: each layer may build on or replace what came before, and
 * character types are finished in two passes.
 */
#include "game/level/LevelDescription.h"

#include "core/Convert.h"
#include "core/TableOps.h"
#include "engine/Modules.h"
#include "game/Game.h"
#include "game/characters/CharacterTypes.h"

namespace cw {
namespace {

constexpr Vec2 debugInitPos{1024, 768};

/// Puts one level's description together, layer by layer.
class Loader {
public:
    Loader(Game& owner, LevelId id) : game(owner), description{std::move(id), std::make_shared<Table>()} {}

    LevelDescription load(const std::string& roomDefault, const std::string& script) {
        // Must come before any script runs, since the scripts fill the table through this global.
        game.globals.set("levelDesc", description.fields);
        loadBaseValues();
        applyLayer("script/rooms/defaults/", roomDefault);
        const std::string layout = fieldOf(fields(), "layoutFile", "script/rooms/layouts/" + description.id.room);
        game.modules().dofile(layout, !fields().has("objects"));

        // A copy, so that after the level script `finishTypes` can tell added or replaced types
        // from those finished before.
        const Table knownTypes = characterTypes();
        if (!script.empty()) applyLayer("script/levels/", script);
        finishTypes(knownTypes);
        stampSpawnEntries();
        // Moves the result out, so a `Loader` serves for one load only.
        return std::move(description);
    }

private:
    Table& fields() const { return *description.fields; }
    Table& characterTypes() const { return game.globals["characterTypes"].table(); }

    void loadBaseValues() {
        game.modules().dofile("script/Values");
        const Table& globals = game.globals;
        // Has to be set before the next line reads `initPos`.
        if (globals["isDebug"].isTrue() && !globals["isPhone"].isTrue()) fields().set("initPos", toValue(debugInitPos));
        table::copy_into(characterTypes()["default"].table(), fields()["initPos"].table());
        if (const TablePtr added = globals["tmpCharacterTypes"].tablePtr()) {
            // `setDefault` lets a type that is already defined win over an added one of the same
            // id.
            added->forEach([this](const Value& id, const Value& type) { characterTypes().setDefault(id, type); });
        }
        // Nothing is excepted here, so every type known so far is finished.
        finishTypes({});
    }

    void finishTypes(const Table& except) const {
        characterTypes().forEach([&](const Value& id, const Value& type) {
            if (except.at(id) != type) finishCharacterType(type.table(), fields()["healthClasses"].table());
        });
    }

    void applyLayer(const std::string& folder, const std::string& name) {
        game.modules().dofile(folder + name, false);
        // Looked up by the bare name, without the folder, and run even if there is no script file.
        if (const auto code = game.levelScripts.find(name); code != game.levelScripts.end()) code->second(description);
    }

    /// Level scripts leave the name of the trigger out.
    void stampSpawnEntries() const {
        // A `triggers` list directly in the description wins over the one nested in `trigger`.
        // Entries that name their own trigger keep it.
        fields().setDefault("triggers", fields()["trigger"]["triggers"]);
        if (!fields().has("triggers")) return;
        for (const Value& entry : fields()["triggers"].table().list()) entry.table().setDefault("trigger", "spawn");
    }

    Game& game;
    LevelDescription description;
};

}  // namespace

LevelDescription LevelDescription::ofShift(Game& game, const LevelId& id) {
    return Loader(game, id).load(id.room + "_game", id.name);
}

LevelDescription LevelDescription::ofRoom(Game& game, const std::string& room, const std::string& script,
                                          const LevelId& during) {
    // Only the room is replaced, so the name, episode and slot still tell which level's story is
    // running. The level script comes from `script`, not from that name.
    LevelId id = during;
    id.room = room;
    return Loader(game, id).load(room + "_roam", script);
}

}  // namespace cw
