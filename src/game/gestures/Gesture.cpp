/*
 * Turns data records into `Gesture`, one trace, and `GestureSetup`, a treatment's traces with
 * their sounds.
 */
#include "game/gestures/Gesture.h"

#include "core/Convert.h"
#include "game/gestures/GestureSetup.h"

namespace cw {

// The keys read here match `Gesture::keys`, which `GestureTask::describe` declares for its
// numbered fields, so a new key belongs in both.
Gesture Gesture::fromTable(const Table& record) {
    Gesture gesture{.shape = fieldOf<Shape>(record, "shape")};
    readField(record, "n", gesture.n);
    readField(record, "value", gesture.value);
    readField(record, "double", gesture.isDouble);
    readField(record, "r", gesture.r);
    readField(record, "t", gesture.t);
    readField(record, "amaf", gesture.amaf);
    readField(record, "slowMove", gesture.slowMove);
    readField(record, "quickGestureDuration", gesture.quickGestureDuration);
    readField(record, "anim", gesture.anim);
    readField(record, "animDirection", gesture.animDirection);
    readField(record, "patient", gesture.patient);
    return gesture;
}

// The patient, place, scale and work direction are not read: a caller sets them after assigning
// this result, which overwrites the whole setup.
GestureSetup GestureSetup::fromTable(const Table& treatment) {
    GestureSetup setup;
    readField(treatment, "gestures", setup.gestures);
    readField(treatment, "actionSound", setup.actionSound);
    readField(treatment, "actionSoundInterval", setup.actionSoundInterval);
    readField(treatment, "stepCompleteSound", setup.stepCompleteSound);
    return setup;
}

}  // namespace cw
