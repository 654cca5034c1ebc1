#pragma once

#include "engine/Engine.h"

namespace cw {

class GameNode;

/// The engine with the hospital in it: the game's classes, its data, and its live objects.
class Game : public Engine {
public:
    Game(Platform& machine, LaunchOptions launchOptions);
    ~Game() override;

    static Game& of(const GameNode& node);
};

}  // namespace cw
