#include "game/rooms/RoomScripts.h"

namespace cw {

LevelScripts roomScripts() {
    return {};
}

}  // namespace cw
