/*
 * Ties the names of rooms and levels to the functions that alter their descriptions. Nothing is
 * altered here: each entry holds a function that takes a LevelDescription, and it sets hooks or
 * changes fields only when it is called with one.
 */
#include "game/rooms/RoomScripts.h"

#include "game/rooms/Emergency.h"
#include "game/rooms/Kitchen.h"
#include "game/rooms/Pharmacy.h"
#include "game/rooms/Physio.h"
#include "game/rooms/Radiology.h"
#include "game/rooms/Roaming.h"
#include "game/rooms/StorySearches.h"
#include "game/rooms/Surgery.h"
#include "game/rooms/Ward.h"

namespace cw {

// Several names may share one function, as emergency_7 and emergency_c4 share
// emergency::setInThePast. Different functions may also touch the same hook, as those of ward_game
// and ward_1 both do with onShiftStarted, so the order in which they are applied to a description
// matters.
LevelScripts roomScripts() {
    return {
        {"ep2_9_end_torvin_bedroom", searches::addBottleSearch},
        {"ep3_3_end_flashback", searches::addSpotSearch},
        {"radiology_2", radiology::addNightmare},
        {"radiology_c5", radiology::addPemmysErrands},
        {"ambulance_roam", roaming::addAmbulanceHooks},
        {"diamond_scene_roam", roaming::addLoungeHooks},
        {"hallway_roam", roaming::addHallwayHooks},
        {"toilet_female_roam", roaming::addToiletHooks},
        {"ward_game", ward::addRoomHooks},
        {"ward_1", ward::addTeaching},
        {"ward_4", ward::addWendlesRemarks},
        {"kitchen_1", kitchen::addTeaching},
        {"surgery_game", surgery::addRoomHooks},
        {"surgery_9", surgery::handOverToRoake},
        {"surgery_c1", surgery::makeWaitingUnbearable},
        {"surgery_c4", surgery::prolongTreatments},
        {"pharmacy_game", pharmacy::addRoomHooks},
        {"pharmacy_c2", pharmacy::addPemmysErrands},
        {"emergency_game", emergency::addRoomHooks},
        {"emergency_7", emergency::setInThePast},
        {"emergency_c4", emergency::setInThePast},
        {"physio_game", physio::addRoomHooks},
        {"physio_8", physio::followPellow},
        {"physio_c4", physio::followPellow},
    };
}

}  // namespace cw
