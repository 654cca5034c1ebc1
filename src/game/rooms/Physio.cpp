/*
 * Puts the coach's suffix on the treatments' icon ids, before the level initializes or when a
 * script asks for it. Each call of `makePellow` appends another suffix, and one `removePellow`
 * takes them all off.
 */
#include "game/rooms/Physio.h"

#include "game/level/LevelDescription.h"
#include "game/rooms/LookSwitch.h"

namespace cw::physio {
namespace {

constexpr const char* pellowSuffix = "_pellow";

}  // namespace

void addRoomHooks(LevelDescription& description) {
    LevelHooks::chain(description.hooks.preInitializeLevel, [](BaseLevel& level) {
        offerLookSwitch(level, "makePellow", makePellow);
        offerLookSwitch(level, "removePellow", removePellow);
    });
}

void followPellow(LevelDescription& description) {
    LevelHooks::chain(description.hooks.preInitializeLevel, makePellow);
}

void makePellow(BaseLevel& level) {
    appendToWorkIcons(level, pellowSuffix);
}

void removePellow(BaseLevel& level) {
    removeFromWorkIcons(level, pellowSuffix);
}

}  // namespace cw::physio
