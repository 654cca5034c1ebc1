#pragma once

#include <memory>

#include "core/Handle.h"
#include "core/Random.h"
#include "playtest/players/AutoPlayer.h"
#include "playtest/players/Perception.h"

namespace cw {
class Minigame;
class MinigameNode;
}  // namespace cw

namespace cw::playtest {

class Solver;
enum class PlayerKind;

/// Plays whichever mini-game is open, and answers its resident. The idle player only answers.
class MinigamePlayer final : public AutoPlayer {
public:
    MinigamePlayer(PlayerKind playerKind, std::uint64_t seed);
    ~MinigamePlayer() override;

    /// The container that is the scene's top dialog, if any.
    static Minigame* openContainer(Game& game);
    void act(Game& game, Hand& hand) override;
    void watch(Game& game, Hand& hand) override;

private:
    PlayerKind kind;
    Random random;
    bool hasReadMessage = false;
    Handle<MinigameNode> played;
    std::unique_ptr<Solver> solver;
    Attention attention;
};

}  // namespace cw::playtest
