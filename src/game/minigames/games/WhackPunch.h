#pragma once

#include "game/minigames/MinigameNode.h"
#include "game/minigames/TapTargets.h"
#include "game/minigames/games/PadArm.h"

namespace cw {

class Label;

/// Catch the patient's punches. Targets come and go; a tap on one brings a pad there in time for the fist, and a tap
/// that is only near it loses that target.
class WhackPunch : public MinigameNode {
public:
    static void describe(ClassInfo<WhackPunch>& info);

    /// Those that can be tapped, oldest first.
    std::vector<GameNode*> targets() const { return circles.open(); }
    const PadArm& armAt(Vec2 at) const { return sides[sideIndex(at)].arm; }
    /// The patient's fist that punches on that side; its position is its knuckles.
    const Sprite& fistAt(Vec2 at) const { return *sides[sideIndex(at)].puncher; }
    const Label& counterLabel() const;

protected:
    void onShow() override;
    void onStart() override;
    void onTick(double ms) override;
    void onTouchBegin(Vec2 at) override;
    void onResidentClick() override;
    void onLayout() override { origin = position; }

private:
    /// The pad and the patient's fist that serve one half of the game.
    struct Side {
        PadArm arm;
        Handle<Sprite> puncher;
        Vec2 puncherRest;
    };
    struct Punch {
        Vec2 target;
        Vec2 tap;
        bool isGood = false;
        bool reachesGoal = false;
    };

    void addSide(PadArm::Side which, Vec2 padRest, Vec2 puncherRest);
    std::size_t sideIndex(Vec2 at) const { return at.x < size().x / 2 ? 0 : 1; }
    void updateCounter(bool animated);
    void showTarget(Vec2 at, bool stay);
    void runTargetTimer(double ms);
    void runShake(double ms);
    void commitPunch(const Punch& punch);
    void throwFist(const Punch& punch);
    void land(const Punch& punch);
    void endPunch(const Punch& punch);
    void advanceTutorial(const Punch& punch);

    double shakeTime = 0;
    double shake = 0;
    double acceptedRadius = 0;
    double registerRadius = 0;
    double punchInterval = 0;
    double removeDelay = 0;
    int numToDo = 0;
    bool randomize = false;
    std::vector<Vec2> punches;

    Handle<Sprite> ambrel;
    Handle<Sprite> hitPicture;
    std::vector<Side> sides;
    Handle<Label> counter;
    TapTargets circles;
    double nextPunchTimer = 0;
    std::size_t punchIndex = 0;
    int runningPunches = 0;
    double shakeTimer = 0;
    Vec2 origin;
};

}  // namespace cw
