#pragma once

#include "core/Convert.h"
#include "game/minigames/CheckMarks.h"
#include "game/minigames/MinigameNode.h"

namespace cw {

/// Spot the differences between two copies of a scan. A spot is drawn on one copy, and found by a tap at its place on
/// either.
class CheckScan : public MinigameNode {
public:
    struct Spot {
        Handle<Sprite> sprite;
        bool done = false;
    };

    static void describe(ClassInfo<CheckScan>& info);

    const std::vector<Spot>& spots() const { return allSpots; }
    /// The same place on the other copy.
    static Vec2 mirrored(Vec2 at);

protected:
    void onShow() override;
    void onStart() override;
    void onTouchBegin(Vec2 at) override;
    void onResidentClick() override;

private:
    void addSpots(int count);
    void markFound(Spot& spot);
    void advanceTutorial();

    std::string scan;
    Range numDecals;
    std::vector<std::string> decals;
    /// On the left copy.
    std::vector<Vec2> positions;

    std::vector<Spot> allSpots;
    CheckBoxRow checks;
};

}  // namespace cw
