/*
 * These steps act on a character, except for the last, which adds an icon to the story's
 * inventory. The instant ones do their whole work in `perform`. The two walks only pick a target
 * in `start` and then hand over to `WalkToTask::start`, so the target has to be set before that
 * call.
 */
#include "game/tasks/CharacterTasks.h"

#include "core/ClassInfo.h"
#include "engine/Engine.h"
#include "game/characters/StationaryCharacter.h"
#include "game/level/InventoryBar.h"
#include "game/level/RoomScene.h"
#include "game/objects/Station.h"

namespace cw {
namespace {

constexpr double inventoryShowMs = 3000;

}  // namespace

void SitTask::describe(ClassInfo<SitTask>& info) {
    info.field("chair", &SitTask::chair);
}

void SitTask::perform() {
    // The cast gives null both for a missing node and for one that is no `Station`, so either ends
    // in the same message.
    auto* station = dynamic_cast<Station*>(resolve(chair));
    require(station, "Chair not found: '" + chair.name + "'");
    station->place(actorAs<Character>());
}

void StandUpTask::perform() {
    Character& character = actorAs<Character>();
    if (Station* station = character.station()) station->leave(character);
}

void ResetAnimationWalkSpeedTask::describe(ClassInfo<ResetAnimationWalkSpeedTask>& info) {
    info.field("traits", &ResetAnimationWalkSpeedTask::traits);
}

void ResetAnimationWalkSpeedTask::perform() {
    Character& character = actorAs<Character>();
    // A saved speed wins over any type, so `traits` has no say while one is there.
    if (character.originalAnimationWalkSpeed) {
        character.animationWalkSpeed = *character.originalAnimationWalkSpeed;
        return;
    }
    // The task's `traits` come first, then the character's, then the name: with both traits empty,
    // a character named "anna" is looked up as type "anna".
    const std::string& type = !traits.empty() ? traits : !character.traits.empty() ? character.traits : character.name;
    require(!type.empty(), "Could not find 'traits' for '" + character.name + "'");
    const Value& types = engine().globals["characterTypes"];
    const Value& ownSpeed = types[type]["animationWalkSpeed"];
    // A type that is unknown or has no numeric speed takes that of "default".
    character.animationWalkSpeed = (ownSpeed.isNumber() ? ownSpeed : types["default"]["animationWalkSpeed"]).number();
}

bool WalkToStationaryPositionTask::start() {
    const auto* character = dynamic_cast<StationaryCharacter*>(&actorAs<Character>());
    require(character && character->waitPosition, actor->name + " : is not a stationary character");
    setTarget(*character->waitPosition);
    playDefaultOnFinish = true;
    return WalkToTask::start();
}

void UpgradesWalkToTask::describe(ClassInfo<UpgradesWalkToTask>& info) {
    info.field("exitPosition", &UpgradesWalkToTask::exitPosition);
}

bool UpgradesWalkToTask::start() {
    if (actorAs<Character>().createdInAnimation) {
        setTarget(exitPosition);
        // The lambda keeps the handle and tests it, since the actor may be gone by the end of the
        // walk.
        atEnd([leaver = actor] {
            if (leaver) leaver->remove();
        });
    }
    return WalkToTask::start();
}

void AddToInventoryTask::describe(ClassInfo<AddToInventoryTask>& info) {
    info.field("icon", &AddToInventoryTask::icon);
    info.field("maxItems", &AddToInventoryTask::maxItems);
}

void AddToInventoryTask::perform() {
    InventoryBar& inventory = InventoryBar::of(scene());
    inventory.addIcon(icon, maxItems);
    inventory.showFor(inventoryShowMs);
}

}  // namespace cw
