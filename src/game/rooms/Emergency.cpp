/*
 * Lets beds take patients from the gurney and switches the room between its present and its past
 * look. The look is remembered in the level's `levelAppearance`, which the start of a shift reads
 * to dress the sprites again and to give the icons their suffix. Switching to the past in
 * mid-shift therefore changes sprites only, while switching back undoes both sprites and icons.
 */
#include "game/rooms/Emergency.h"

#include "engine/Engine.h"
#include "engine/sound/SoundManager.h"
#include "engine/tasks/TaskSystem.h"
#include "game/characters/Character.h"
#include "game/level/BaseLevel.h"
#include "game/level/LevelDescription.h"
#include "game/objects/Station.h"
#include "game/rooms/LookSwitch.h"
#include "game/tasks/StationTasks.h"

namespace cw::emergency {
namespace {

constexpr const char* past = "past";
constexpr const char* pastSuffix = "_past";
constexpr int bedCount = 4;

// Queues the way to the bed and then the placing in it, in that order. False means that the
// character is not at the gurney and that nothing was queued.
bool takeFromGurney(Station& bed, Character& character) {
    if (!character.station() || character.station()->name != "gurney") return false;
    // The rustle belongs to the room, not to the bed.
    bed.engine().sound().playSample("restock_robes:sound");
    TaskSystem& tasks = bed.level().taskSystem();
    tasks.queue<StartSendToStationTask>(character, bed);
    tasks.queue<PlaceInStationTask>(character, bed);
    return true;
}

void showPastSprites(BaseLevel& level) {
    for (SpriteExt* sprite : level.getSpriteExts()) sprite->setAppearance(past, past);
}

void onShiftStarted(BaseLevel& level) {
    for (int i = 1; i <= bedCount; ++i) {
        auto* bed = dynamic_cast<Station*>(level.getObject("bed" + std::to_string(i)));
        // A bed that the level lacks, or that is no station, is passed over.
        if (bed) bed->onAddSelectedObjectToStationTask = takeFromGurney;
    }
    if (level.getField("levelAppearance") != Value(past)) return;
    showPastSprites(level);
    for (Station* station : level.objectsOf<Station>()) {
        // An empty icon stays empty; with the suffix it would become an id of its own.
        if (!station->stationIcon.empty()) station->stationIcon += pastSuffix;
    }
    appendToWorkIcons(level, pastSuffix);
}

}  // namespace

void addRoomHooks(LevelDescription& description) {
    LevelHooks::chain(description.hooks.preInitializeLevel, [](BaseLevel& level) {
        offerLookSwitch(level, "makePast", makePast);
        offerLookSwitch(level, "removePast", removePast);
    });
    LevelHooks::chain(description.hooks.onShiftStarted, onShiftStarted);
}

void setInThePast(LevelDescription& description) {
    LevelHooks::chain(description.hooks.onInitialized, makePast);
}

void makePast(BaseLevel& level) {
    level.setField("levelAppearance", past);
    showPastSprites(level);
    SpriteExt* vignette = level.getSpriteExt("vignette");
    if (!vignette) return;
    vignette->visible = true;
    vignette->handlers.layout = [vignette, &level] {
        // Cancels the level's vertical offset and scale. With the level at y -100 and scale 2, the
        // vignette gets y 50 and scale 0.5, and -100 + 2 * 50 is 0 again.
        vignette->position.y = -level.position.y / level.scale.y;
        vignette->scale.y = 1 / level.scale.y;
    };
    vignette->layoutTree();
}

void removePast(BaseLevel& level) {
    level.setField("levelAppearance", {});
    for (SpriteExt* sprite : level.getSpriteExts()) sprite->removeAppearance(past);
    // Icons without the suffix come back unchanged, so this also fits a level whose shift never
    // started in the past look.
    for (Station* station : level.objectsOf<Station>())
        station->stationIcon = withoutLookSuffix(station->stationIcon, pastSuffix);
    removeFromWorkIcons(level, pastSuffix);
    if (SpriteExt* vignette = level.getSpriteExt("vignette")) vignette->visible = false;
}

}  // namespace cw::emergency
