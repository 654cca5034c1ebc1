/*
 * Derives what is owned and what can be spent from the player's upgrades and progress, so no
 * ribbon balance is stored anywhere that could get out of step.
 */
#include "game/rewards/Presents.h"

#include <algorithm>

#include "core/Convert.h"
#include "game/Game.h"
#include "game/Player.h"
#include "game/Progress.h"

namespace cw {

Presents::Presents(Game& owner) : game(owner) {
    for (const Table& record : fieldOf<std::vector<Table>>(game.globals, "presentsDesc")) {
        // The upgrade name comes from the position in `presentsDesc`: the first is "diamond1".
        // Reordering the list would change which presents a saved profile owns.
        presents.push_back(
            {record["name"].string(), fieldOf<int>(record, "price"), "diamond" + std::to_string(presents.size() + 1)});
    }
}

bool Presents::owns(const Present& present) const {
    return game.player().hasUpgrade(present.upgrade);
}

int Presents::ownedCount() const {
    return static_cast<int>(std::ranges::count_if(presents, [this](const Present& each) { return owns(each); }));
}

int Presents::ribbons() const {
    const Progress::Totals totals = Progress(game).totals();
    // With 5 diamonds, 2 challenges passed and one owned present of price 3, 5 + 2 - 3 = 4 ribbons
    // are left.
    int left = totals.diamonds + totals.challengesPassed;
    for (const Present& present : presents) left -= owns(present) ? present.price : 0;
    return left;
}

bool Presents::buy(const Present& present) {
    if (owns(present) || ribbons() < present.price) return false;
    // Recording the upgrade is also the payment, as `ribbons` subtracts the price of what is
    // owned.
    game.player().addUpgrade(present.upgrade);
    game.player().save();
    return true;
}

}  // namespace cw
