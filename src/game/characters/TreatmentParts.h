#pragma once

#include <string>

#include "core/Handler.h"

namespace cw {

class Character;
class Patient;
class Task;

/// The parts of a treatment that are played on a dialog of their own, above the room: a traced gesture and a
/// mini-game. Each queues its task at the front of the worker's, for the patient's current need, and returns it. The
/// game supplies them (`Game::treatmentParts`), so that the room does not reach up to the gestures and the mini-games.
struct TreatmentParts {
    /// Calls back as the tracing ends, with whether it was quick.
    Handler<Task*(Character& worker, Patient& patient, Handler<void(bool wasQuick)> onTraced)> queueGesture;
    /// Calls back as the game ends, with the hearts won and the text that says how the play went.
    Handler<Task*(Character& worker, Patient& patient,
                  Handler<void(int heartsWon, const std::string& verdictId)> onPlayed)>
        queueMinigame;
};

}  // namespace cw
