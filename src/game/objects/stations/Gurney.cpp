/*
 * Moves the gurney between its bay and the ambulance by a single number, `away`, which `tick`
 * steps and `rollTo` turns into position, size and opacity. A rider is carried along by the same
 * call. Placing and leaving only set up the start of a roll; the ticks do the rest.
 */
#include "game/objects/stations/Gurney.h"

#include <algorithm>

#include "core/ClassInfo.h"
#include "core/Curves.h"
#include "game/characters/Character.h"
#include "game/level/BaseLevel.h"

namespace cw {
namespace {

constexpr double rollMs = 700;
constexpr double climbOffMs = 300;
/// It fades over this much of its way, at the ambulance's end.
constexpr double fadeShare = 0.3;

}  // namespace

void Gurney::describe(ClassInfo<Gurney>& info) {
    info.field("ambulancePos", &Gurney::ambulancePos);
    info.field("ambulanceScale", &Gurney::ambulanceScale);
}

void Gurney::init(const Table& desc) {
    Station::init(desc);
    patientsAppear = true;
    bayPos = position;
}

void Gurney::onPlace(Character& character) {
    // Kept so that `rollTo` can scale from the original size each time, without the factors piling
    // up, and `onLeave` can restore it.
    occupantsOwnScale = character.scale;
    restMs = 0;
    if (!level().isPlaying) return;
    // Jumps to the ambulance end at once; the following ticks roll it in.
    rollTo(1);
    playSample("gurney_rolls:sound");
}

void Gurney::onLeave(Character& character) {
    character.scale = occupantsOwnScale;
    restMs = climbOffMs;
}

void Gurney::tick(double ms) {
    restMs = std::max(0.0, restMs - ms);
    const bool isWantedOutside = level().isPlaying && !occupant();
    // A full roll takes 700 ms, so a tick of 70 ms changes `away` by 0.1. Outside a shift the
    // target is always the bay.
    const double next = math::clamp(away + (isWantedOutside ? ms : -ms) / rollMs, 0, 1);
    if (restMs == 0 && next != away) rollTo(next);
    Station::tick(ms);
}

void Gurney::rollTo(double fraction) {
    away = fraction;
    const double eased = math::scurve(away);
    const double size = math::lerp(eased, 1.0, ambulanceScale);
    position = math::lerp(eased, bayPos, ambulancePos);
    setScale(size);
    // Opaque up to `away` 0.7, half faded at 0.85 and invisible at 1.
    alpha = std::min((1 - away) / fadeShare, 1.0);
    if (Character* rider = occupant()) {
        rider->position = position;
        rider->scale = occupantsOwnScale * size;
    }
}

}  // namespace cw
