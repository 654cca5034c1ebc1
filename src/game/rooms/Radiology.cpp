/*
 * Gives a level's scripts a method that starts the nightmare, and sends Pemmy for the supplies by
 * naming her as the worker of their buttons.
 */
#include "game/rooms/Radiology.h"

#include "core/Fault.h"
#include "game/characters/Character.h"
#include "game/level/BaseLevel.h"
#include "game/rooms/Nightmare.h"

namespace cw::radiology {
namespace {

constexpr double pemmysWalkSpeed = 2800;
constexpr std::string_view pemmysButtons[] = {
    "button#red",       "button#blue", "button#bag",        "button#bag2",     "button#bag3",    "button#needle",
    "button#earbplugs", "button#gel",  "button#headphones", "button#headrest", "button#picture",
};

void sendPemmyForSupplies(BaseLevel& level) {
    // `child` yields references, so a level with this hook must have Pemmy and every button of the
    // list.
    level.child<Character>("pemmy").walkSpeed = pemmysWalkSpeed;
    for (const std::string_view button : pemmysButtons) level.child<Object>(button).setField("workCharacter", "pemmy");
}

}  // namespace

void addNightmare(LevelDescription& description) {
    const Value start = Value::function([](Arguments arguments) {
        // The level arrives as the first argument. No argument, or one of another kind, ends in
        // the check below.
        BaseLevel* level = arguments.empty() ? nullptr : arguments.front().objectAs<BaseLevel>();
        require(level != nullptr, "startNightmare is a method of the level");
        // The steps are read at the call, not when the method is added.
        Nightmare::start(*level, level->getField("nightmareSteps").table());
        return Value();
    });
    description.fields->set("startNightmare", start);
}

void addPemmysErrands(LevelDescription& description) {
    LevelHooks::chain(description.hooks.onInitialized, sendPemmyForSupplies);
}

}  // namespace cw::radiology
