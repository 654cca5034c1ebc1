/*
 * Lets the player choose a patient and send them to a station, by taps or by dragging. A press
 * selects, a drag lifts a ghost and keeps the station under the pointer in `aim`, and a release
 * clicks that station. The selection itself lives in the level and can change during a drag, so
 * drag and release compare it with the pressed patient before they act.
 */
#include "game/shift/Sending.h"

#include <utility>

#include "core/Curves.h"
#include "game/characters/Patient.h"
#include "game/level/GameLevel.h"
#include "game/objects/Station.h"

namespace cw {
namespace {

/// A press that strays less than this is still a tap.
constexpr double dragThreshold = 45;
constexpr double dropMargin = 40;
constexpr double ghostScale = 0.8;
constexpr double ghostAlpha = 0.85;
/// From the pointer to the ghost's feet.
constexpr Vec2 ghostHang{0, 120};
constexpr double ghostFadeMs = 120;

}  // namespace

// Both the level's selected object and the patient's own flag must agree, or nobody counts as
// selected.
Patient* Sending::selected() const {
    auto* patient = dynamic_cast<Patient*>(level.selectedObject.get());
    return patient && patient->selected ? patient : nullptr;
}

void Sending::select(Patient& patient) {
    if (selected() == &patient) return;
    deselect();
    level.selectedObject = patient;
    patient.selected = true;
    patient.playSample(patient.selectSound);
}

void Sending::deselect() {
    if (const Handle<Object> before = std::exchange(level.selectedObject, nullptr)) before->selected = false;
}

bool Sending::sendTo(Station& station) {
    Patient* patient = selected();
    if (!patient) return false;
    // A refusal leaves the patient selected, so the player can try another station at once.
    if (!station.isFree() || !station.acceptsMe(*patient)) {
        station.refuse();
        patient->remind();
        return false;
    }
    deselect();
    station.squash();
    station.playSample("patient_placed:sound");
    // The station's hook may take the patient over by returning true; otherwise the patient is
    // sent the usual way.
    if (!station.onAddSelectedObjectToStationTask(station, *patient)) patient->sendTo(station);
    return true;
}

void Sending::press(Patient& patient, Vec2 at) {
    pressed = patient;
    pressPoint = at;
    // Must be read before select, after which it would be true for every press.
    wasSelected = selected() == &patient;
    select(patient);
}

void Sending::drag(Vec2 to) {
    if (!pressed || selected() != pressed.get()) return cancel();
    // A move of 30 is still part of a tap, one of 45 lifts the ghost. Once lifted, it follows the
    // pointer even back to the press point.
    if (!ghost && math::distance(to, pressPoint) < dragThreshold) return;
    if (!ghost) liftGhost(*pressed);
    ghost->position = level.toLocal(to) + ghostHang;
    aim = stationAt(to, *pressed);
}

void Sending::release() {
    // These three are read first because cancel clears what they depend on.
    const bool isStillHeld = pressed && selected() == pressed.get();
    const bool wasDragged = static_cast<bool>(ghost);
    Station* target = aim.get();
    cancel();
    if (!isStillHeld) return;
    if (target) {
        target->click();
    } else if (wasSelected && !wasDragged) {
        // A tap on a patient who was already selected lets go of them; the first tap only selects.
        deselect();
    }
}

void Sending::cancel() {
    pressed = nullptr;
    aim = nullptr;
    // The ghost is let go of at once and removes itself after fading, so a new drag can lift
    // another meanwhile.
    if (const auto lifted = std::exchange(ghost, nullptr))
        lifted->animate({{.alpha = 0, .duration = ghostFadeMs, .remove = true}});
}

void Sending::liftGhost(const Patient& patient) {
    Figure& likeness = level.balloonLayer().add<Figure>({{"alpha", ghostAlpha}, {"scale", ghostScale}, {"layer", 2}});
    likeness.setLook(patient.figure().look());
    likeness.show("surprised");
    ghost = likeness;
}

Station* Sending::stationAt(Vec2 point, const Patient& patient) const {
    Station* best = nullptr;
    std::pair<bool, double> bestRank;
    for (Station* station : level.objectsOf<Station>()) {
        const Rect box = station->screenBounds();
        if (!station->clickable || station == patient.place() || !box.grown(dropMargin).contains(point)) continue;
        // False sorts before true, so an inviting station 90 away beats an uninviting one 20 away.
        // Distance decides only between equals, and a tie keeps the station found first.
        const std::pair rank(!station->invites(patient), math::distance(box.center(), point));
        if (best && rank >= bestRank) continue;
        best = station;
        bestRank = rank;
    }
    return best;
}

}  // namespace cw
