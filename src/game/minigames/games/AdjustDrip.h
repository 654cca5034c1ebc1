#pragma once

#include "core/Convert.h"
#include "game/minigames/MinigameNode.h"

namespace cw {

class Button;
class Portrait;

/// Turn the wheel of a drip until it runs at the rate the patient needs, then confirm. There is one try.
class AdjustDrip : public MinigameNode {
public:
    enum class Rate { TooSlow, Right, TooFast };

    static void describe(ClassInfo<AdjustDrip>& info);

    Rate rate() const;
    /// The ms between two drops.
    double interval() const { return dripDuration; }
    const Sprite& wheel() const { return *dial; }
    /// They roll with the hand that turns the wheel.
    const Sprite& wheelRibs() const { return *ribs; }
    /// Points the way to turn the wheel, up or down; hidden while the rate is right.
    const Sprite& wayArrow() const { return *arrow; }
    const Button& setButton() const { return *okButton; }
    const Portrait& patientFace() const { return *face; }

protected:
    void onShow() override;
    void onStart() override;
    void onTick(double ms) override;
    void onTouchBegin(Vec2 at) override;
    void onTouchMove(Vec2 at) override;
    void onTouchEnd(Vec2 at) override;
    void onResidentClick() override;
    void onFinish() override;

private:
    /// A touch that began on the dial.
    struct Grip {
        double startY = 0;
        /// Where the dial took its last step.
        double prevY = 0;
        /// Where the touch is now.
        double handY = 0;
        bool clickedTop = false;
        bool isDragging = false;
    };

    void changeDrip(double amount);
    void showGrip(bool isHeld);
    /// How far the wheel's face is turned: its steps, and the way the hand has gone since the last one.
    double rollTarget() const;
    void showRoll(double ms);
    void showRate();
    /// Each step the wheel takes tells at once whether it brought the rate nearer, long before it is right.
    void showStepWay(double errorBefore);
    void followRateInTutorial();
    void addDrop();
    void confirm();

    double dripDurationChange = 0;
    Range dripLimits;
    double pxMoveBeforeDragging = 0;
    double pxPerTick = 1;
    double fallDuration = 0;
    Vec2 dropStartPos;
    double dropEndY = 0;
    Range dripStart;
    Range dripTarget;
    double allowedDripDurationDeviation = 0;

    double dripDuration = 0;
    double requiredDripDuration = 0;
    double dripTimer = 0;
    double soundTimer = 0;
    /// How long the face keeps its answer to the last step, before it shows the rate again.
    double stepFaceTimer = 0;
    std::optional<Grip> grip;
    /// In units of drag: each step rolls the wheel's face as far as the hand went for it.
    double rolled = 0;
    double shownRoll = 0;
    Handle<Portrait> face;
    Handle<Sprite> bag;
    Handle<Sprite> dial;
    Handle<Sprite> ribs;
    Handle<Sprite> arrow;
    Handle<Button> okButton;
};

}  // namespace cw
