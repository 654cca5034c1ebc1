#pragma once

#include <string>
#include <vector>

#include "core/Handler.h"
#include "core/Table.h"

namespace cw {

struct LevelId;

/// The object descriptions that hold for one level, in the layout's order and with their defaults filled in.
/// data/script/rooms/README.md has the format.
std::vector<Table> selectRoomObjects(const Table& levelDesc, const LevelId& level,
                                     const Handler<bool(const std::string& upgradeId)>& ownsUpgrade);

}  // namespace cw
