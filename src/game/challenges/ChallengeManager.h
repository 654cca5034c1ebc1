#pragma once

#include <memory>

#include "engine/nodes/GameNode.h"
#include "game/challenges/Challenges.h"

namespace cw {

class Game;
struct LevelId;

/// Runs the challenge that `storyChallenges` sets for a level's day, and awards its diamond. An event in a level
/// without one is followed all the same, for the HUD to show.
class ChallengeManager : public GameNode {
public:
    /// The challenge of a story day, as it starts; null for any other level.
    static std::unique_ptr<Challenge> challengeOf(Game& game, const LevelId& day);

    explicit ChallengeManager(GameLevel& owner) : level(owner) {}
    void init(const Table& desc) override;

    /// Null when there is none.
    Challenge* challenge() const { return running.get(); }
    bool awardsDiamond() const { return isStoryChallenge; }
    /// Won, but its diamond needs the shift's first star as well, which has not come yet.
    bool isWaitingForStar() const;

    void setupEventChallenge(double total, EventMeasure measure);
    void onEventProgress(double progress);
    void onEventCompleted();
    void onEventFailed();
    /// Decides what is still open, after the event has been decided.
    void onShiftEnd();

protected:
    void tick(double ms) override;

private:
    EventChallenge* eventChallenge() const { return dynamic_cast<EventChallenge*>(running.get()); }

    GameLevel& level;
    std::unique_ptr<Challenge> running;
    bool isStoryChallenge = false;
};

}  // namespace cw
