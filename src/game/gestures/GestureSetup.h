#pragma once

#include <vector>

#include "core/Geometry.h"
#include "core/Handle.h"
#include "game/gestures/Gesture.h"

namespace cw {

class Character;

/// All that the gesture dialog is opened with.
struct GestureSetup {
    /// Reads a treatment record's `gestures` and sounds.
    static GestureSetup fromTable(const Table& treatment);

    std::vector<Gesture> gestures;
    /// Repeats at its interval, in ms, while the player traces.
    std::string actionSound;
    double actionSoundInterval = 500;
    std::string stepCompleteSound;

    Handle<Character> patient;
    /// In the room; by default over the patient, or else the actor.
    std::optional<Vec2> gesturePos;
    double gestureScale = 1;
    std::optional<Direction> workDirection;
};

}  // namespace cw
