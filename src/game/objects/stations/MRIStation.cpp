/*
 * Animates the patient's x position over the timed phase and puts it back at the end, with
 * `patientX` marking that a slide was started.
 */
#include "game/objects/stations/MRIStation.h"

#include <utility>

#include "game/characters/Character.h"

namespace cw {
namespace {

constexpr double slideLength = 1000;

}  // namespace

void MRIStation::onCureStart(double durationMs) {
    Character* patient = occupant();
    if (!patient || durationMs <= 0) return;
    patientX = patient->position.x;
    // Of 9000 ms, 3000 go to sliding in, 3000 to lying still and 3000 to sliding out.
    const double third = durationMs / 3;
    patient->animate({{.x = *patientX - slideLength,
                       .duration = third,
                       .ease = Ease::In,
                       .call = [patient] { patient->playSample("mri:sound"); }},
                      {.delay = third, .x = patientX, .duration = third, .ease = Ease::Out}});
}

void MRIStation::onCureFinish() {
    // Taking the value also clears it, so a finish without a slide before it moves nobody.
    const std::optional<double> x = std::exchange(patientX, std::nullopt);
    if (!occupant() || !x) return;
    occupant()->removeAllModifiers();
    occupant()->position.x = *x;
}

}  // namespace cw
