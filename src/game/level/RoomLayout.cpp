#include "game/level/RoomLayout.h"

#include <algorithm>
#include <limits>

#include "core/Convert.h"
#include "core/TableOps.h"
#include "game/level/LevelId.h"

namespace cw {
namespace {

using Names = std::vector<std::string>;

bool holds(const Table& when, const LevelId& level, const Handler<bool(const std::string&)>& ownsUpgrade) {
    const auto lists = [&](const char* key) { return std::ranges::count(fieldOf(when, key, Names()), level.name) > 0; };
    const auto owns = [&](const char* key) { return when.has(key) && ownsUpgrade(when[key].string()); };
    if ((when.has("levels") && !lists("levels")) || lists("exceptLevels")) return false;
    if ((when.has("upgrade") && !owns("upgrade")) || owns("withoutUpgrade")) return false;
    return level.day >= fieldOf(when, "fromDay", 0) &&
           level.day <= fieldOf(when, "untilDay", std::numeric_limits<int>::max());
}

void fillSections(Table& desc, const Value& section) {
    const Value& image = desc["image"];
    const bool namesSection = image.isString() && image.string().find(':') != std::string::npos;
    if (!namesSection && !desc.has("traits")) desc.setDefault("section", section);
    if (!desc.has("children")) return;
    for (const Value& child : desc["children"].table().list()) {
        child.table().setDefault("class", "SpriteExt");
        fillSections(child.table(), section);
    }
}

}  // namespace

std::vector<Table> selectRoomObjects(const Table& levelDesc, const LevelId& level,
                                     const Handler<bool(const std::string&)>& ownsUpgrade) {
    std::vector<Table> selected;
    Table unusedOverrides = fieldOf(levelDesc, "overrides", Table());
    for (const char* listName : {"objects", "extraObjects"}) {
        for (const Table& entry : fieldOf(levelDesc, listName, std::vector<Table>())) {
            const auto name = fieldOf<std::string>(entry, "name");
            const Value& override = levelDesc["overrides"][name];
            unusedOverrides.set(name, {});
            if (override.isFalse()) continue;

            Table desc = *table::copy(entry, table::deep);
            if (override.isTable()) table::copy_into(desc, override.table(), table::deep);
            if (desc["when"].isTrue() && !holds(desc["when"].table(), level, ownsUpgrade)) continue;
            desc.set("when", {});
            desc.setDefault("anchor", "bottom");
            fillSections(desc, levelDesc["section"]);
            selected.push_back(std::move(desc));
        }
    }
    for (const auto& [name, unused] : unusedOverrides.fields()) {
        throw Fault("The room '" + level.room + "' has no object '" + name.toString() + "' to override");
    }
    return selected;
}

}  // namespace cw
