#pragma once

#include "core/Color.h"

namespace cw {
class Game;
class GameNode;
}  // namespace cw

namespace cw::playtest {

/// Shows a scene in a plain colour, and gives a page of 2048 by 1536 units that stays in its middle.
GameNode& openGalleryPage(Game& game, Color background);

}  // namespace cw::playtest
