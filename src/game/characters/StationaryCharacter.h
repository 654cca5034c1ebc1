#pragma once

#include "game/characters/Character.h"

namespace cw {

class WalkToTask;

/// A character with a wait spot, who walks back to it after a short while with nothing to do during a shift.
class StationaryCharacter : public Character {
public:
    static void describe(ClassInfo<StationaryCharacter>& info);
    void onLevelInitialized() override;
    bool isWorkActive() const override { return stationaryActive && Character::isWorkActive(); }

    /// Puts the "stationary" look on or off; returns whether the character stands on the wait spot.
    bool evaluateAtStationaryPosition();
    void backToWaitPosition();
    void cancelWalkBack();
    void resetStationaryTimer() { timeUnoccupied = 0; }

    std::optional<Vec2> waitPosition;
    std::optional<Direction> waitDirection;
    bool stationaryActive = true;

protected:
    void tick(double ms) override;
    /// After a walk back, also one that was cancelled.
    virtual void arriveAtWaitPos(Vec2 spot, bool isExactlyThere);
    Vec2 waitSpot() const;
    WalkToTask& queueWalkToWaitSpot();

private:
    /// A walk back to `walkingBackTo` is under way while its closing task is queued.
    Handle<Task> walkBackEnd;
    Vec2 walkingBackTo;
    Handle<Task> walkBackToStationaryPositionTask;
    double timeUnoccupied = 0;
};

}  // namespace cw
