/*
 * Adds the pillow, the portrait and the blanket in that order, which puts the patient between the
 * two, and hands back the portrait for the game to use.
 */
#include "game/minigames/Bedside.h"

#include "game/characters/rig/Portrait.h"
#include "game/minigames/Minigame.h"

namespace cw {

Portrait& buildBedside(MinigameNode& game, std::string_view look) {
    game.minigame().setBackground("background");
    game.addSprite("drip_pillow:minigames", {0, 484});
    auto& patient = game.add<Portrait>(
        {{"look", look}, {"anchor", "bottom"}, {"x", 428.27}, {"y", 1026}, {"width", 500}, {"height", 580}});
    game.addSprite("drip_blanket:minigames", {0, 920});
    return patient;
}

}  // namespace cw
