#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "core/Random.h"
#include "game/minigames/Minigame.h"
#include "playtest/Hand.h"
#include "playtest/players/Perception.h"

namespace cw::playtest {

/// What a solver plays with.
struct Turn {
    /// Whether to get this move wrong; an expert never does.
    bool slips() const { return random() < slipChance; }
    /// Whether the node has been in sight for the player's reaction time.
    bool notices(const GameNode& node, bool isExpected = false) const {
        return attention.notices(node, isInSight(node), hand.clockMs(), isExpected);
    }

    Hand& hand;
    Random& random;
    double slipChance;
    Attention& attention;
};

/// Knows how to play one mini-game. It lives as long as that game does.
class Solver {
public:
    virtual ~Solver() = default;
    /// Called whenever the hand has nothing to do, from the game's start to its finish, unless a message awaits its
    /// answer.
    virtual void act(const Turn& turn) = 0;
    /// Called on the frames in which the hand is busy, to keep an eye on what is coming.
    virtual void watch(const Turn& /*turn*/) {}
};

template <class GameClass>
class SolverOf : public Solver {
public:
    explicit SolverOf(MinigameNode& node) : game(dynamic_cast<GameClass&>(node)) {}

protected:
    const GameClass& game;
};

/// Null for a game that nobody can play.
std::unique_ptr<Solver> makeSolver(MinigameNode& game);
/// The classes that `makeSolver` plays: every one of `minigames::treatmentGameNames`, and the boss's stage.
std::vector<std::string_view> solvedGameNames();

std::unique_ptr<Solver> makeAdjustDripSolver(MinigameNode& game);
std::unique_ptr<Solver> makeAnaestheticSolver(MinigameNode& game);
std::unique_ptr<Solver> makeApplyCreamSolver(MinigameNode& game);
std::unique_ptr<Solver> makeBubbleTapSolver(MinigameNode& game);
std::unique_ptr<Solver> makeCheckScanSolver(MinigameNode& game);
std::unique_ptr<Solver> makeCheckStableSolver(MinigameNode& game);
std::unique_ptr<Solver> makeCutsCutsSolver(MinigameNode& game);
std::unique_ptr<Solver> makeFillUpSolver(MinigameNode& game);
std::unique_ptr<Solver> makeHeartbeatSolver(MinigameNode& game);
std::unique_ptr<Solver> makeHookUpSolver(MinigameNode& game);
std::unique_ptr<Solver> makeMakePillsSolver(MinigameNode& game);
std::unique_ptr<Solver> makeMassageSolver(MinigameNode& game);
std::unique_ptr<Solver> makeMatchXRaySolver(MinigameNode& game);
std::unique_ptr<Solver> makeResetJointsSolver(MinigameNode& game);
std::unique_ptr<Solver> makeSearchMedsSolver(MinigameNode& game);
std::unique_ptr<Solver> makeStitchSolver(MinigameNode& game);
std::unique_ptr<Solver> makeSuckMessSolver(MinigameNode& game);
std::unique_ptr<Solver> makeUltrasoundClotsSolver(MinigameNode& game);
std::unique_ptr<Solver> makeWhackPunchSolver(MinigameNode& game);

}  // namespace cw::playtest
