#include "game/rooms/Pharmacy.h"

#include "game/characters/Character.h"
#include "game/level/BaseLevel.h"

namespace cw::pharmacy {
namespace {

constexpr double pemmysWalkSpeed = 2800;
constexpr std::string_view pemmysSupplies[] = {
    "pill1", "pill2", "pill3", "cooling", "bandages", "bottle1", "bottle2", "bottle3", "firstaid",
};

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

void addPemmysErrands(LevelDescription& description) {
    LevelHooks::chain(description.hooks.onInitialized, sendPemmyForSupplies);
}

}  // namespace cw::pharmacy
