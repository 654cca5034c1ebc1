#pragma once

namespace cw {
class Game;
}

namespace cw::playtest {

/// Every button style, a text field and a dialog.
void openWidgetGallery(Game& game);

}  // namespace cw::playtest
