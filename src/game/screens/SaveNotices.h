#pragma once

// What the player is told when saved data goes wrong.

namespace cw {

class Engine;
class Scene;

/// Slides a warning in over whatever is on screen, without stopping it.
void showSaveFailure(Engine& engine);
/// Opens a dialog when the profile was found damaged at the start and the player has not been told yet.
void tellOfDamagedProfile(Scene& scene);

}  // namespace cw
