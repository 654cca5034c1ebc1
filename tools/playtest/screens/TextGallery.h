#pragma once

namespace cw {
class Game;
}

namespace cw::playtest {

/// Every text style, the four scripts, wrapping and shrinking.
void openTextGallery(Game& game);

}  // namespace cw::playtest
