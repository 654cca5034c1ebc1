#pragma once

namespace cw {

class Engine;

/// Loads script/scenes/Blueprints, with the layouts that its descriptions name.
void loadBlueprints(Engine& engine);

}  // namespace cw
