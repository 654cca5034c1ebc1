/*
 * Rewrites the icon ids in the level's `treatments` and publishes look switches as functions in
 * the level's fields. Adding and removing a suffix share one walk over the treatments, which
 * leaves those without a text icon alone.
 */
#include "game/rooms/LookSwitch.h"

#include "game/level/BaseLevel.h"

namespace cw {
namespace {

void renameWorkIcons(BaseLevel& level, const Handler<std::string(const std::string&)>& renamed) {
    level.getField("treatments").table().forEach([&](const Value&, const Value& treatment) {
        if (treatment["workIcon"].isString())
            treatment.table().set("workIcon", renamed(treatment["workIcon"].string()));
    });
}

}  // namespace

void appendToWorkIcons(BaseLevel& level, std::string_view suffix) {
    renameWorkIcons(level, [suffix](const std::string& icon) { return icon + std::string(suffix); });
}

void removeFromWorkIcons(BaseLevel& level, std::string_view suffix) {
    renameWorkIcons(level, [suffix](const std::string& icon) { return withoutLookSuffix(icon, suffix); });
}

std::string withoutLookSuffix(std::string icon, std::string_view suffix) {
    if (!icon.ends_with(suffix)) return icon;
    // The search resumes where the last piece was cut out: with "_past", "saw_past_past" becomes
    // "saw_past" and then "saw".
    for (auto at = icon.find(suffix); at != icon.npos; at = icon.find(suffix, at)) icon.erase(at, suffix.size());
    return icon;
}

void offerLookSwitch(BaseLevel& level, std::string_view name, void (*lookSwitch)(BaseLevel&)) {
    // The function may be kept longer than the level lives; the handle then is empty and the call
    // does nothing.
    level.setField(name, Value::function([room = Handle(level), lookSwitch](Arguments) {
                       if (room) lookSwitch(*room);
                       return Value();
                   }));
}

}  // namespace cw
