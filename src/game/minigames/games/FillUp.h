#pragma once

#include "core/Convert.h"
#include "game/minigames/MinigameNode.h"
#include "game/minigames/games/FillBottle.h"

namespace cw {

/// Bottles on a turning disc fill up one by one; a touch stops the one in front. One that is stopped in its zone
/// scores, and any other is thrown out and comes back empty.
class FillUp : public MinigameNode {
public:
    enum class Level { TooLow, Inside, TooHigh };

    static void describe(ClassInfo<FillUp>& info);

    const FillBottle& activeBottle() const { return *bottles[bottleIdx]; }
    /// Of the active bottle.
    Level level() const;
    /// Whether a touch would stop the active bottle.
    bool canStop() const;

protected:
    void onShow() override;
    void onStart() override;
    void onTick(double ms) override;
    void onTouchBegin(Vec2 at) override;
    void onResidentClick() override;

private:
    struct Fill {
        Range duration;
        /// The profiles to draw one from, counted from 1.
        std::vector<int> bottle;
        Range y;
        Range zones;

        static Fill fromTable(const Table& table);
    };
    /// Of the active bottle.
    enum class Phase { Open, Done, Reinitializing };

    FillBottle& active() { return *bottles[bottleIdx]; }
    void addBottle(const Fill& fill);
    double slotAngle() const { return 2 * pi / discSlots; }
    void nextBottle();
    void openBottle(double soundDelayMs);
    void placeOnDisc(int index);
    void sortBottles();
    void drip(double ms);
    void followLevel();
    void overflow();
    void acceptBottle();
    void rejectBottle();
    void reinitailizeBottle();

    int discSlots = 1;
    Color zoneColor;
    Color zoneAboveColor;
    Color zoneBelowColor;
    double zoneOffset = 0;
    double acceptedDeviation = 0;
    std::vector<FillBottle::Profile> profiles;
    std::vector<Fill> fills;

    Handle<Sprite> disc;
    Handle<GameNode> bottleLayer;
    /// In play order.
    std::vector<Handle<FillBottle>> bottles;
    /// Their numbers in `bottles`, farthest first.
    std::vector<int> sortedBottles;
    int bottleIdx = 0;
    Phase phase = Phase::Open;
    bool isTurning = false;
    double dripTimer = 0;
};

}  // namespace cw
