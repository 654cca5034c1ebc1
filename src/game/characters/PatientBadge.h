#pragma once

#include "engine/nodes/GameNode.h"

namespace cw {

class Patient;

/// What floats over a patient: their hearts, and a balloon with what they wait for or a clock with how long it takes.
/// A press on the balloon is a press on the patient.
class PatientBadge : public GameNode {
public:
    explicit PatientBadge(Patient& owner) : patient(owner) {}
    void init(const Table& desc) override;

    /// Makes the balloon jump, to draw the eye to it.
    void nudge();
    /// The images in the balloon; the first of a patient who has to be sent is that of the station.
    const std::vector<std::string>& icons() const { return shownIcons; }
    Patient* owner() const { return patient.get(); }
    /// The balloon on the screen, while one is shown.
    std::optional<Rect> balloonBounds() const;
    /// Where on the screen the balloon may come to lie as it slides aside for those who stop under it.
    std::optional<Rect> balloonReach() const;
    /// Where on the screen the coin will pop up of a patient who is on the way to pay, once they stand in the line.
    std::optional<Rect> coinToCome() const;
    /// The same with the pictures that hang on its side and the count of further needs.
    std::optional<Rect> wholeBalloonBounds() const;
    /// The row of hearts on the screen, where the patient has any.
    std::optional<Rect> heartsBounds() const;
    /// The balloon once it has popped up to its size, while it is shown; null while there is none or it still grows.
    const GameNode* grownBalloon() const;
    const GameNode& heartsRow() const { return *heartRow; }

    bool wantsPointer(Vec2 global) const override;
    void onPointerDown(Vec2 global) override;
    void onPointerMove(Vec2 global) override;
    void onPointerUp(Vec2 global) override;
    void onPointerCancel() override;

protected:
    void tick(double ms) override;

private:
    void follow(double ms);
    /// How far below the top of the head a balloon that hangs below the face has its tail; `isAtRest` as though the
    /// patient stood in their place already.
    double depthBelowHead(bool isAtRest = false) const;
    /// Whether the balloon's place is below the face, as a coin's is and that of one who waits where that is the way.
    bool hangsBelow() const;
    /// Slides a still patient's balloon aside, where over their head it would hide the face or hearts of somebody
    /// keeping still or, unless they pay, a free station that somebody waits to be sent to, or lie under the score bar,
    /// to where it hides the least of those; at a station, one goes over the head or below the face, where it hangs
    /// otherwise, where that hides less.
    void dodge();
    /// Moves the balloon as far as it takes to keep it on the screen.
    void keepBalloonOnScreen();
    /// Moves the hearts as far as it takes to keep them on the screen, where their owner stands by its edge.
    void keepHeartsOnScreen();
    /// How far what shows there, in screen units, must move to lie on the screen, less a margin.
    Vec2 inwardOnScreen(const Rect& shown, double margin) const;
    /// Where on the screen a balloon at `scale`, below the face or over the head, comes to rest with its tail `tail`
    /// from the badge, kept on the screen as `keepBalloonOnScreen` keeps it.
    Rect restingOnScreen(bool isBelow, double scale, Vec2 tail) const;
    std::vector<std::string> wantedIcons() const;
    void showBalloon();
    void fillBalloon();
    void showHearts();
    void changeHeart(Sprite& heart, int frame);
    void showClock();

    Handle<Patient> patient;
    Handle<GameNode> heartRow;
    std::vector<Handle<Sprite>> heartSprites;
    /// Holds the balloon, so that it can move while the balloon pops.
    Handle<GameNode> balloonMount;
    Handle<GameNode> balloon;
    Handle<Sprite> clock;
    std::vector<std::string> shownIcons;
    std::size_t shownNeeds = 0;
    bool isBalloonBelow = false;
    /// Whether `dodge` has put the balloon on the other side of the face than it hangs: over the head, or below it.
    bool isTurned = false;
    /// How far `dodge` has slid the balloon to the side.
    double aside = 0;
    double age = 0;
};

}  // namespace cw
