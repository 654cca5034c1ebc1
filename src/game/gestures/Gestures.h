#pragma once

#include "engine/scenes/Dialog.h"
#include "game/gestures/GestureSetup.h"
#include "game/gestures/GestureTrace.h"

namespace cw {

class GestureHint;

/// The dialog in which the player traces a treatment's gestures, one after another, while the heroine and the patient
/// play along. When the player does nothing for a while, the heroine finishes by herself.
class Gestures : public Dialog {
public:
    Gestures(GestureSetup what, Character& who);
    void init(const Table& desc) override;

    /// Null once all are traced.
    const Gesture* currentGesture() const;
    bool isFinished() const { return !currentGesture(); }
    /// So far, every gesture has had a `quickGestureDuration` and kept to it.
    bool wasQuick() const { return isQuick; }

    void onPointerDown(Vec2 global) override;
    void onPointerMove(Vec2 global) override;
    void onPointerUp(Vec2 global) override;
    void onPointerCancel() override;

protected:
    void tick(double ms) override;
    void layout() override;
    void onRemove() override;

private:
    /// What is known of the gesture in hand.
    struct Attempt {
        GestureTrace trace;
        /// From the first progress on.
        double time = 0;
        double timeWithoutProgress = 0;
        /// The share that the heroine has done by herself.
        double help = 0;
    };

    void beginGesture();
    void endGesture();
    void playAlong(double ms, bool isMoving);
    void leaveSpark(Vec2 global);
    void restPeople();

    GestureSetup setup;
    Handle<Character> actor;
    std::size_t gesturesDone = 0;
    std::optional<Attempt> attempt;
    Handle<GestureHint> hint;
    std::optional<Vec2> pointer;
    double timeUntilSound = 0;
    bool isQuick = true;
    bool isPatientAnimated = false;
};

}  // namespace cw
