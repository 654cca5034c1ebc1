#pragma once

#include <array>

namespace cw {

/// The way somebody faces; `Down` is towards the player.
enum class Direction { Down, Up, Left, Right };

constexpr auto enumNames(Direction) {
    return std::array{"down", "up", "left", "right"};
}

}  // namespace cw
