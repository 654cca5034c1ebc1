#pragma once

#include <string>
#include <vector>

#include "core/Handler.h"

namespace cw {
class Game;
}

namespace cw::playtest {

/// Something to look at: a screen or dialog of the game, or a gallery that exists only for review.
struct Screen {
    std::string name;
    /// Gets a game that has no scene yet.
    Handler<void(Game&)> open;
    /// How long it takes to be seen through; 0 for one that only has to settle.
    double playsForMs = 0;
};

/// Some screens follow from the data of a game, which need not be the one they are opened in.
std::vector<Screen> allScreens(Game& catalogue);
std::vector<std::string> screenNames(Game& catalogue);
/// A `Fault` while it opens goes to the game's log. Returns how long the screen plays for.
double openScreen(Game& game, const std::string& name);

}  // namespace cw::playtest
