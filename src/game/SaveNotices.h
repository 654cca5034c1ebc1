#pragma once

// What the player is told when saved data goes wrong.

#include <string_view>

namespace cw {

class Engine;
class Scene;

/// Slides a warning in over whatever is on screen, without stopping it. A failed save where the save folder cannot be
/// written says so.
void showSaveFailure(Engine& engine, std::string_view textId = "SAVE_FAILED");
/// Tells the player, once, of what went wrong with the saved data at the start: a dialog when the profile was found
/// damaged, and a warning when the save folder cannot be written.
void tellOfSaveTrouble(Scene& scene);

}  // namespace cw
