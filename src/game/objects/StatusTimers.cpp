/*
 * Moves a hand or picks a frame by how far a button's cycle has come. The status set through
 * `statusUpdate` selects the part of the cycle, and the fraction passed with each update places
 * the result within that part. The base class handles a status first; turning inactive then resets
 * the cooker's hand or the wheel.
 */
#include "game/objects/StatusTimers.h"

#include "game/objects/IngredientButton.h"

namespace cw {
namespace {

using Status = StatusObject::Status;

double stagedFraction(Status status, const IngredientButton& button, double fraction) {
    const auto stages = static_cast<double>(button.stages.size());
    const bool decayIsAStage = button.decayStage.isTrue();
    switch (status) {
        case Status::Prepare:
            return 0;
        case Status::Ready:
            return decayIsAStage ? stages * fraction / (stages + 1) : fraction;
        case Status::Decay:
            return decayIsAStage ? (stages + fraction) / (stages + 1) : 1;
        default:
            return fraction;
    }
}

double fractionOfLife(Status status, double fraction) {
    switch (status) {
        case Status::Prepare:
            return fraction / 3;
        case Status::Ready:
            return (1 + fraction) / 3;
        case Status::Decay:
            return (2 + fraction) / 3;
        default:
            return 0;
    }
}

}  // namespace

void CookerTimer::statusUpdate(Status status, Object* source, double duration) {
    StatusObject::statusUpdate(status, source, duration);
    // `ChangerTimer` inherits this reset.
    if (status == Status::Inactive) rotation = 0;
}

void CookerTimer::status_onUpdateStatusFraction(IngredientButton&, double fraction) {
    rotation = 2 * pi * fractionOfLife(curStatus(), fraction);
}

void ChangerTimer::status_onUpdateStatusFraction(IngredientButton& button, double fraction) {
    rotation = 2 * pi * stagedFraction(curStatus(), button, fraction);
}

void ChangerWheel::statusUpdate(Status status, Object* source, double duration) {
    StatusObject::statusUpdate(status, source, duration);
    if (status == Status::Inactive) frame = 0;
}

void ChangerWheel::status_onUpdateStatusFraction(IngredientButton& button, double fraction) {
    // A fraction of 1 would give `frameCount()`, one past the last frame, hence the cap.
    frame = std::min(frameCount() - 1, static_cast<int>(frameCount() * stagedFraction(curStatus(), button, fraction)));
}

}  // namespace cw
