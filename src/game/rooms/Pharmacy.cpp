/*
 * Changes the objects of a pharmacy level once it is initialized: one hook keeps the printer
 * going, the other hands supplies over to Pemmy. Objects are looked up by name, and those that a
 * level lacks are passed over, so one list of supplies serves levels with different stock.
 */
#include "game/rooms/Pharmacy.h"

#include "game/characters/Character.h"
#include "game/level/BaseLevel.h"
#include "game/objects/IngredientButton.h"

namespace cw::pharmacy {
namespace {

constexpr double pemmysWalkSpeed = 2800;
constexpr std::string_view pemmysSupplies[] = {
    "pill1", "pill2", "pill3", "cooling", "bandages", "bottle1", "bottle2", "bottle3", "firstaid",
};

void keepPrinting(BaseLevel& level) {
    auto* printer = dynamic_cast<IngredientButton*>(level.getObject("printer"));
    if (!printer) return;
    printer->handlers.onTick = [printer](double) {
        // Leaving the inactive state at once makes this test fail on the next tick, so the sound
        // plays once for each prescription and not on every tick.
        if (printer->state() != IngredientButton::State::Inactive) return;
        printer->setIngredientState(IngredientButton::State::Prepare);
        printer->playSample("printer:sound");
    };
}

void sendPemmyForSupplies(BaseLevel& level) {
    if (auto* pemmy = dynamic_cast<Character*>(level.getObject("pemmy"))) pemmy->walkSpeed = pemmysWalkSpeed;
    for (const std::string_view name : pemmysSupplies) {
        Object* supply = level.getObject(name);
        if (!supply) continue;
        supply->setField("workCharacter", "pemmy");
        supply->setField("workDuration", 0);
    }
}

}  // namespace

void addRoomHooks(LevelDescription& description) {
    LevelHooks::chain(description.hooks.onInitialized, keepPrinting);
}

void addPemmysErrands(LevelDescription& description) {
    LevelHooks::chain(description.hooks.onInitialized, sendPemmyForSupplies);
}

}  // namespace cw::pharmacy
