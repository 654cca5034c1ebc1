#pragma once

#include <string>
#include <vector>

#include "playtest/players/shift/Chores.h"

namespace cw::playtest {

/// What the shift's event asks for now.
void addEventChores(GameLevel& level, std::vector<Chore>& chores);
/// The products that the bins of a deliver event are waiting for.
std::vector<std::string> productsOrderedByEvent(GameLevel& level);

}  // namespace cw::playtest
