#pragma once

#include "engine/nodes/GameNode.h"
#include "game/tasks/LevelTask.h"

namespace cw {

/// A round place on the screen that counts the time for which it is held down. Letting go keeps what was gained.
class HoldSpot : public GameNode {
public:
    explicit HoldSpot(double holdMs) : neededMs(holdMs) {}
    void init(const Table& desc) override;

    bool isDone() const { return heldMs >= neededMs; }

    void onPointerDown(Vec2 global) override;
    void onPointerUp(Vec2 global) override;
    void onPointerCancel() override;

protected:
    void tick(double ms) override;

private:
    Handle<Sprite> clock;
    Handle<Sprite> hand;
    double neededMs;
    double heldMs = 0;
    bool isHeld = false;
};

/// Asks the player, with the prompt `textId`, to press and hold on the actor, and lasts until that is done.
class HoldTask : public LevelTask {
public:
    static void describe(ClassInfo<HoldTask>& info);

    std::string textId;
    /// In ms.
    double holdDuration = 1000;
    /// From the actor's position to the middle of the spot.
    Vec2 offset;

protected:
    bool start() override;
    bool update(double ms) override;
    void finish() override;
    void cancel() override { finish(); }

private:
    Handle<HoldSpot> spot;
    Handle<GameNode> prompt;
};

}  // namespace cw
