#pragma once

#include <algorithm>
#include <memory>
#include <optional>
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
    /// Takes the time to look along a row of things for the one that is wanted, which is found half way on average.
    void scan(std::size_t among) const { hand.wait(attention.reflexes.scanPerItemMs * static_cast<double>(among) / 2); }
    /// Takes the time to find one thing in a picture.
    void search() const { hand.wait(attention.reflexes.searchMs); }
    /// Moves the finger that is down towards a point, and looks again only after a glance: a steered hand is
    /// corrected no more often than that.
    void steer(Vec2 to) const;
    /// Moves the finger that is down along a line that is seen ahead, as far as it goes in a glance, and looks again
    /// then. Gives how many of the points it reaches. Without a speed it goes as fast as the hand drags.
    std::size_t trace(const std::vector<Vec2>& points, std::optional<double> unitsPerSecond = {}) const;
    /// Looks away for a glance before the next look.
    void glance() const { hand.wait(attention.reflexes.glanceMs); }

    Hand& hand;
    Random& random;
    double slipChance;
    Attention& attention;
};

/// Since when something that the player watches for has been so, such as a light that has come on: acting on it
/// waits for the reaction time, half of it for what was expected.
class Cue {
public:
    /// Whether it has been so for the reaction time, given whether it is so now.
    bool holds(const Turn& turn, bool isSo, bool isExpected = false) {
        if (!isSo) {
            sinceMs.reset();
            return false;
        }
        const double nowMs = turn.hand.clockMs();
        if (!sinceMs) sinceMs = nowMs;
        const double reactionMs = turn.attention.reflexes.reactionMs;
        return nowMs - *sinceMs >= (isExpected ? reactionMs / 2 : reactionMs);
    }

private:
    std::optional<double> sinceMs;
};

/// What has been found once, such as where a piece fits, and needs no second search when a try goes wrong.
class Finds {
public:
    /// Whether the thing is asked about for the first time; from then on it is known.
    bool isNew(const GameNode& thing) {
        if (std::ranges::find(known, &thing) != known.end()) return false;
        known.push_back(&thing);
        return true;
    }

private:
    std::vector<const GameNode*> known;
};

/// Targets that come round at the same places in the same order, such as punches: once a place has come twice, the
/// next one is expected where it came after that place before, and the hand waits there.
class Round {
public:
    /// Keeps an eye on the targets that are open, the oldest first.
    void watch(const Turn& turn, const std::vector<GameNode*>& targets);
    /// The oldest of the targets that has been noticed.
    const GameNode* noticed(const Turn& turn, const std::vector<GameNode*>& targets);
    /// Moves the hand, after a tap at the place, to where the next target is expected.
    void awaitNext(const Turn& turn, const GameNode& game, Vec2 tapped);

private:
    Handle<GameNode> newest;
    std::optional<Vec2> expected;
    bool isNewestExpected = false;
    std::vector<Vec2> order;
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
