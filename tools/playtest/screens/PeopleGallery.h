#pragma once

namespace cw {
class Game;
}

namespace cw::playtest {

// Each of these turns to its next page every two seconds, so `--film DIR --every 2000 --for MS` shows them all.

/// Every look: standing, walking in the four directions, sitting and lying.
void openPeopleGallery(Game& game);
/// Every look side by side, and then every appearance.
void openCastGallery(Game& game);
/// Every pose on the heroine, from the front and from the side.
void openPoseGallery(Game& game);
/// Every face, as portraits of one look after another.
void openFaceGallery(Game& game);
/// The frames of the walk and the run side by side, in each direction.
void openWalkGallery(Game& game);

}  // namespace cw::playtest
