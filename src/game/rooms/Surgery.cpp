/*
 * Adapts surgery levels in two ways. Changes to icons and to the stools are hooked into
 * preInitializeLevel and act on the level itself, while the treatment times are changed directly
 * in the description's fields. The icon switch works by a suffix that is appended and later
 * removed, so both directions must use the same one.
 */
#include "game/rooms/Surgery.h"

#include "core/Convert.h"
#include "game/level/BaseLevel.h"
#include "game/level/LevelDescription.h"
#include "game/objects/Object.h"
#include "game/rooms/LookSwitch.h"

namespace cw::surgery {
namespace {

constexpr const char* roakeSuffix = "_roake";
constexpr double healthDropOnStools = 10;
constexpr double longDelayMs = 8000;
constexpr double shortDelayMs = 50;

// Adds to the duration in place, counting a missing one as 0: with 8000 ms to add, 2000 becomes
// 10000 and none becomes 8000. A second call for the same table would add the time again.
void prolong(const Table& treatments, std::initializer_list<const char*> ids, double ms) {
    for (const char* id : ids) {
        Table& treatment = treatments[id].table();
        treatment.set("treatmentDuration", fieldOf(treatment, "treatmentDuration", 0.0) + ms);
    }
}

}  // namespace

void addRoomHooks(LevelDescription& description) {
    LevelHooks::chain(description.hooks.preInitializeLevel, [](BaseLevel& level) {
        offerLookSwitch(level, "makeRoake", makeRoake);
        offerLookSwitch(level, "removeRoake", removeRoake);
    });
}

void handOverToRoake(LevelDescription& description) {
    LevelHooks::chain(description.hooks.preInitializeLevel, makeRoake);
}

void makeWaitingUnbearable(LevelDescription& description) {
    LevelHooks::chain(description.hooks.preInitializeLevel, [](BaseLevel& level) {
        for (const std::string name : {"entrance1", "entrance2", "entrance3"}) {
            Object* stool = level.getObject(name);
            // A level that lacks one of the stools fails here by name, instead of on the null
            // pointer below.
            require(stool != nullptr, "Entrance not found: '" + name + "'");
            stool->valueModifiers.multipliers["healthDropMultiplier"] = healthDropOnStools;
        }
    });
}

void prolongTreatments(LevelDescription& description) {
    // An id belongs in one of the two lists only, since the additions would otherwise sum up.
    const Table& treatments = (*description.fields)["treatments"].table();
    prolong(treatments,
            {"administer-gas", "#vacuum", "set-machine", "monitor-heart", "#thread#needle", "#bandage", "#clamp",
             "#scalpel", "suck-it-up"},
            longDelayMs);
    prolong(
        treatments,
        {"#cap", "#gloves", "#mask", "clear", "#syringe#vial1", "#syringe#vial2", "#syringe#vial3", "breathing-tube"},
        shortDelayMs);
}

void makeRoake(BaseLevel& level) {
    appendToWorkIcons(level, roakeSuffix);
}

void removeRoake(BaseLevel& level) {
    removeFromWorkIcons(level, roakeSuffix);
}

}  // namespace cw::surgery
