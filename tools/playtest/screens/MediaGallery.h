#pragma once

namespace cw {
class Game;
}

namespace cw::playtest {

/// The teaser movie, looping, and the banners in the active language.
void openMediaGallery(Game& game);

}  // namespace cw::playtest
