#include "game/rooms/RoomScripts.h"

#include "game/rooms/Radiology.h"
#include "game/rooms/Ward.h"

namespace cw {

LevelScripts roomScripts() {
    return {
        {"radiology_2", radiology::addNightmare}, {"radiology_c5", radiology::addPemmysErrands},
        {"ward_game", ward::addRoomHooks},        {"ward_1", ward::addTeaching},
        {"ward_4", ward::addWendlesRemarks},
    };
}

}  // namespace cw
