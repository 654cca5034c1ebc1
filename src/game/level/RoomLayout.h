#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/Handler.h"
#include "core/Table.h"

namespace cw {

struct LevelId;

/// Keys of an object's description that the layout itself reads, or fills in for any class.
constexpr std::array<std::string_view, 2> layoutKeys{"children", "section"};

/// The object descriptions that hold for one level, in the layout's order and with their defaults filled in.
/// data/script/rooms/README.md has the format.
std::vector<Table> selectRoomObjects(const Table& levelDesc, const LevelId& level,
                                     const Handler<bool(const std::string& upgradeId)>& ownsUpgrade);

}  // namespace cw
