#pragma once

#include <map>

#include "core/Table.h"
#include "game/level/LevelHooks.h"
#include "game/level/LevelId.h"

namespace cw {

class Game;

/// All that one level is built from. It is put together afresh for every level, in layers:
///
/// 1. script/Values
/// 2. script/rooms/defaults/<room>_game, or <room>_roam outside a shift
/// 3. script/rooms/layouts/<room>, or the `layoutFile` that the room default names
/// 4. script/levels/<name>
///
/// The first must exist, and so must the layout unless the room default brings the `objects`.
/// After layers 2 and 4 the `LevelScript` of the same name runs, if any.
struct LevelDescription {
    static LevelDescription ofShift(Game& game, const LevelId& id);
    /// A room outside any shift. `script` names a level script, such as the one of a cutscene's small game; `during`
    /// is the level whose story is being told.
    static LevelDescription ofRoom(Game& game, const std::string& room, const std::string& script = {},
                                   const LevelId& during = {});

    LevelId id;
    /// Also the global `levelDesc`. Each field becomes a field of the level; a function becomes a method that
    /// expression text can call.
    TablePtr fields;
    LevelHooks hooks;
};

/// The code of a room default or a level script. game/rooms/RoomScripts.cpp lists them.
using LevelScript = Handler<void(LevelDescription&)>;
using LevelScripts = std::map<std::string, LevelScript, std::less<>>;

}  // namespace cw
