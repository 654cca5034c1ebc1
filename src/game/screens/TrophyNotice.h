#pragma once

namespace cw {

class Scene;

/// Awards the trophies that have been earned, one after another, each with a notice that slides in over the scene.
/// Those that the scene does not live to announce wait for the next call.
void announceNewTrophies(Scene& scene);

}  // namespace cw
