#pragma once

namespace cw {

class Engine;

/// Loads script/scenes/Blueprints and then every scene and dialog beside it, with the layouts that they name.
void loadBlueprints(Engine& engine);

}  // namespace cw
