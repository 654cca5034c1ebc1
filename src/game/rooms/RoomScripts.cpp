#include "game/rooms/RoomScripts.h"

#include "game/rooms/Ward.h"

namespace cw {

LevelScripts roomScripts() {
    return {
        {"ward_game", ward::addRoomHooks},
        {"ward_1", ward::addTeaching},
        {"ward_4", ward::addWendlesRemarks},
    };
}

}  // namespace cw
