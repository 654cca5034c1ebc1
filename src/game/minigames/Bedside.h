#pragma once

#include <string_view>

namespace cw {

class MinigameNode;
class Portrait;

/// Sets a game in the treatment room, with a close-up of the patient on a pillow in its lower left part.
Portrait& buildBedside(MinigameNode& game, std::string_view look);

}  // namespace cw
