#pragma once

namespace cw {
class Game;
}

namespace cw::playtest {

/// A short story that plays by itself: walking, working, every kind of balloon tip, fades and a closing question.
void openStoryGallery(Game& game);
/// Every kind of speech balloon at once.
void openBalloonGallery(Game& game);
/// The blueprints' full-screen pages, shrunk side by side.
void openPageGallery(Game& game);
/// The progress bars and the e-mail dialog.
void openBlueprintGallery(Game& game);

}  // namespace cw::playtest
