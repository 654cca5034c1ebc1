#include "game/Game.h"

#include "engine/nodes/GameNode.h"
#include "engine/scenes/SceneManager.h"

namespace cw {

Game::Game(Platform& machine, LaunchOptions launchOptions) : Engine(machine, std::move(launchOptions)) {}

Game::~Game() {
    scenes().clear();
}

Game& Game::of(const GameNode& node) {
    return static_cast<Game&>(node.engine());
}

}  // namespace cw
