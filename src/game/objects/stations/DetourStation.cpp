/*
 * Swaps clicks from the station to whoever waits on it, and back when they leave; for patients it
 * also suspends the loss of health meanwhile.
 */
#include "game/objects/stations/DetourStation.h"

#include "game/characters/Patient.h"

namespace cw {
namespace {

constexpr double restFrameTime = 200;

}  // namespace

void DetourStation::onPlace(Character& character) {
    character.clickable = true;
    character.playAnimation({}, {.cycles = endless, .frameTime = restFrameTime});
    clickable = false;
    // `acceptsMe` lets in any character, but only a `Patient` has health to hold.
    if (auto* patient = dynamic_cast<Patient*>(&character)) {
        patient->dropHealth = false;
        patient->remind();
    }
}

void DetourStation::onLeave(Character& character) {
    clickable = true;
    if (auto* patient = dynamic_cast<Patient*>(&character)) patient->dropHealth = true;
}

}  // namespace cw
