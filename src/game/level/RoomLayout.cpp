/*
 * Works out which objects a room holds on a given level. Entries from both object lists are
 * brought into one form, copied, merged with the level's overrides, tested against their
 * conditions, and given defaults. Overrides are ticked off along the way, and one that matches no
 * entry is an error.
 */
#include "game/level/RoomLayout.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "core/Convert.h"
#include "core/TableOps.h"
#include "game/level/LevelId.h"

namespace cw {
namespace {

using Names = std::vector<std::string>;

// Every condition present must hold, and an absent one excludes nothing. The upgrade callback is
// asked only about upgrades that the table names.
bool holds(const Table& when, const LevelId& level, const Handler<bool(const std::string&)>& ownsUpgrade) {
    const auto lists = [&](const char* key) { return std::ranges::count(fieldOf(when, key, Names()), level.name) > 0; };
    const auto owns = [&](const char* key) { return when.has(key) && ownsUpgrade(when[key].string()); };
    if ((when.has("levels") && !lists("levels")) || lists("exceptLevels")) return false;
    if ((when.has("upgrade") && !owns("upgrade")) || owns("withoutUpgrade")) return false;
    // Both days are included: from 3 until 5 holds on days 3, 4 and 5.
    return level.day >= fieldOf(when, "fromDay", 0) &&
           level.day <= fieldOf(when, "untilDay", std::numeric_limits<int>::max());
}

void fillSections(Table& desc, const Value& section) {
    const Value& image = desc["image"];
    const bool namesSection = image.isString() && image.string().find(':') != std::string::npos;
    // An image such as "lamp:ward" already names its section, and an object with traits is given
    // none. The children are still visited in both cases.
    if (!namesSection && !desc.has("traits")) desc.setDefault("section", section);
    if (!desc.has("children")) return;
    for (const Value& child : desc["children"].table().list()) {
        child.table().setDefault("class", "SpriteExt");
        fillSections(child.table(), section);
    }
}

/// The scene editor's key for an object: the 32-bit FNV-1 hash of its name.
std::string keyOf(std::string_view name) {
    std::uint32_t hash = 2166136261;
    // Multiplying before the exclusive or is what makes this FNV-1; the other order gives
    // different keys. The bytes are unsigned so that values above 127 do not spread their sign
    // into the hash.
    for (const unsigned char byte : name) hash = (hash * 16777619) ^ byte;
    return "___" + std::to_string(hash);
}

/// A layout lists descriptions, or keeps the scene editor's records under their keys.
std::vector<Table> entriesOf(const Table& objects) {
    std::vector<Table> entries;
    for (const Value& listed : objects.list()) entries.push_back(listed.table());
    for (const auto& [key, record] : objects.fields()) {
        const std::string& name = record["name"].string();
        // The key follows from the name, so renaming an object means changing its key too.
        require(key.toString() == keyOf(name), "The layout's key for '" + name + "' must be " + keyOf(name));
        // Only the first variation is used, and an empty list throws. The name stands on the
        // record, so it is copied into the description.
        entries.push_back(record["variations"].table().list().at(0).table());
        entries.back().set("name", name);
    }
    return entries;
}

}  // namespace

std::vector<Table> selectRoomObjects(const Table& levelDesc, const LevelId& level,
                                     const Handler<bool(const std::string&)>& ownsUpgrade) {
    std::vector<Table> selected;
    Table unusedOverrides = fieldOf(levelDesc, "overrides", Table());
    for (const char* listName : {"objects", "extraObjects"}) {
        for (const Table& entry : entriesOf(fieldOf(levelDesc, listName, Table()))) {
            const auto name = fieldOf<std::string>(entry, "name");
            const Value& override = levelDesc["overrides"][name];
            // Ticked off before anything can skip the entry, so an override still counts as used
            // when it is false or when the object's condition fails.
            unusedOverrides.set(name, {});
            if (override.isFalse()) continue;

            // The deep copy keeps overrides and defaults out of the room's own tables.
            Table desc = *table::copy(entry, table::deep);
            if (override.isTable()) table::copy_into(desc, override.table(), table::deep);
            // Comes after the merge, so an override can change the condition itself.
            if (desc["when"].isTrue() && !holds(desc["when"].table(), level, ownsUpgrade)) continue;
            desc.set("when", {});
            desc.setDefault("anchor", "bottom");
            fillSections(desc, levelDesc["section"]);
            selected.push_back(std::move(desc));
        }
    }
    // What is left names no object in either list, such as a misspelt name; the first one found
    // stops the selection.
    for (const auto& [name, unused] : unusedOverrides.fields()) {
        throw Fault("The room '" + level.room + "' has no object '" + name.toString() + "' to override");
    }
    return selected;
}

}  // namespace cw
