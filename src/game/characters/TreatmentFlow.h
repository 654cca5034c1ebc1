#pragma once

#include <optional>

#include "core/Handle.h"
#include "game/shift/Scoring.h"

namespace cw {

class Character;
class Task;
class WorkTask;

/// Takes one patient through the parts of their current treatment.
class TreatmentFlow {
public:
    enum class Stage { None, Work, Gesture, Minigame, Cure };

    explicit TreatmentFlow(Patient& treated) : patient(treated) {}

    Stage stage() const { return current; }
    /// Of the timed phase, from 0 to 1.
    double cureFraction() const { return cureDuration > 0 ? cureElapsed / cureDuration : 0; }

    /// Hands over what the worker has brought. Returns whether there is work to do, and then gives the task its length.
    bool startWork(WorkTask& task);
    void finishWork(Character& worker);
    /// The treatment has to be started again, but keeps the products it has had.
    void interrupt();
    /// For an autotreatment.
    void startAlone();
    /// With the time on the shift's clock.
    void update(double ms);

private:
    bool takeProducts(Character& worker);
    void showWork(WorkTask& task);
    void continueWith(Character& worker);
    void queueGesture(Character& worker);
    void queueMinigame(Character& worker);
    void startCure();
    void finish();

    Patient& patient;
    Stage current = Stage::None;
    /// The task that the stage waits for.
    Handle<Task> awaited;
    Scoring::Outcome outcome;
    double cureElapsed = 0;
    double cureDuration = 0;
};

}  // namespace cw
