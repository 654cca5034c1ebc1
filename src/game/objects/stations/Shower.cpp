/*
 * Switches the shower's frame and its steam together through `turnOn` and `turnOff`, which the
 * work, treatment and cure callbacks share. Either may be called repeatedly, since `steam` tells
 * whether an effect is already held.
 */
#include "game/objects/stations/Shower.h"

#include <utility>

#include "engine/Engine.h"
#include "engine/nodes/ParticleEffect.h"
#include "game/level/BaseLevel.h"

namespace cw {

std::optional<bool> Shower::onWorkStart(WorkTask& task) {
    const std::optional<bool> answer = WorkStation::onWorkStart(task);
    // No answer from the base counts as consent; only an explicit false keeps the water off.
    if (answer.value_or(true)) turnOn();
    return answer;
}

void Shower::onWorkFinish(WorkTask& task) {
    WorkStation::onWorkFinish(task);
    turnOff();
}

void Shower::onWorkCancel(WorkTask& task) {
    WorkStation::onWorkCancel(task);
    // Cancelled work must not stop the shower for a patient who is still in it.
    if (!occupant()) turnOff();
}

void Shower::onTreatmentStart(WorkTask& task) {
    WorkStation::onTreatmentStart(task);
    turnOn();
}

void Shower::turnOn() {
    // The frame changes even where steam is left out, as on Android or without the source sprite.
    frame = 1;
    SpriteExt* source = level().getSpriteExt("shower_smoke");
    if (steam || !source || engine().globals["isAndroid"].isTrue()) return;
    steam = source->add<ParticleEffect>({{"library", "effects:particles"},
                                         {"emitter", "shower_steam"},
                                         {"x", 250},
                                         {"y", -100},
                                         {"play", true},
                                         {"removeWhenFinished", true}});
    steam->addInitialTime(2000);
}

void Shower::turnOff() {
    frame = 0;
    // Only the emitter is stopped; the effect was created with `removeWhenFinished`. Clearing the
    // handle lets the next `turnOn` create a new one.
    if (const auto running = std::exchange(steam, nullptr)) running->emitterEnabled = false;
}

}  // namespace cw
