#pragma once

#include "engine/Engine.h"
#include "game/Hints.h"
#include "game/characters/TreatmentParts.h"
#include "game/level/LevelDescription.h"

namespace cw {

class GameNode;
class Player;
class RigLibrary;

/// The engine with the hospital in it: the game's classes, its data, and its live objects.
class Game : public Engine {
public:
    Game(Platform& machine, LaunchOptions launchOptions);
    ~Game() override;

    static Game& of(const GameNode& node);

    Player& player() const { return *currentPlayer; }
    /// Opens the first scene.
    void start();

    /// Both are null outside a room, and the heroine in a story without her.
    BaseLevel* level() const;
    Character* hero() const;
    /// Adds `player`, `level`, `hero`, `taskSystem` and `event`.
    Value getGlobal(std::string_view name) override;

    /// The looks and poses of all people, read when they are first needed.
    const RigLibrary& rig();

    Hints hints;
    LevelScripts levelScripts;
    TreatmentParts treatmentParts;

private:
    friend class BaseLevel;

    void startPlayer();

    std::unique_ptr<Player> currentPlayer;
    Handle<BaseLevel> runningLevel;
    std::unique_ptr<RigLibrary> rigLibrary;
};

}  // namespace cw
