/*
 * Offers wares by episode and room, sells them for the player's money and turns those owned into
 * effects. The pages are read once on construction, while money and ownership are looked up in the
 * player on each call. `addRow` translates the rows of the upgrade table into changes for
 * `UpgradeEffects`.
 */
#include "game/rewards/Shop.h"

#include <algorithm>
#include <iterator>
#include <ranges>

#include "core/Convert.h"
#include "game/Game.h"
#include "game/Player.h"
#include "game/rewards/UpgradeEffects.h"

namespace cw {
namespace {

enum class Rule { Multiply, Divide, Add };

constexpr auto enumNames(Rule) {
    return std::array{"multiply", "divide", "add"};
}

// A row may name one object or a list of them; both come back as a list.
std::vector<std::string> objectsOf(const Table& row) {
    if (row["object"].isTable()) return fieldOf<std::vector<std::string>>(row, "object");
    return {fieldOf<std::string>(row, "object")};
}

void addRow(UpgradeEffects& effects, const Table& row, const Table& rules) {
    UpgradeEffects::Change change{.id = row["id"].string()};
    const double value = row["value"].number();
    // A property without a rule of its own is multiplied.
    const Rule rule = fieldOf(rules, change.id, Rule::Multiply);
    if (rule == Rule::Add) {
        change.addend = value;
    } else {
        // Under Divide a value of 2 becomes the factor 0.5, so the effects need only factors and
        // addends.
        change.factor = rule == Rule::Divide ? 1 / value : value;
    }
    // The same change is added once for each object, with only the name replaced.
    for (const std::string& object : objectsOf(row)) {
        change.object = object;
        effects.add(change);
    }
}

}  // namespace

Ware Ware::fromTable(const Table& record) {
    return {record["id"].string(), fieldOf<int>(record, "price"), fieldOf<std::string>(record, "room"),
            record["textId"].string(), record["image"].string()};
}

Shop::Shop(Game& owner) : game(owner) {
    readField(game.globals, "shopPages", pages);
}

bool Shop::owns(const Ware& ware) const {
    return game.player().hasUpgrade(ware.id);
}

// Counts over the pages of all episodes.
int Shop::ownedCount() const {
    return static_cast<int>(std::ranges::count_if(pages | std::views::join, [this](auto& ware) { return owns(ware); }));
}

bool Shop::canBuy(const Ware& ware) const {
    return !owns(ware) && game.player().money >= ware.price;
}

bool Shop::buy(const Ware& ware) {
    // Checked before anything is changed, so a refused purchase leaves money and profile as they
    // were.
    if (!canBuy(ware)) return false;
    Player& player = game.player();
    player.money -= ware.price;
    player.addUpgrade(ware.id);
    player.save();
    return true;
}

std::vector<Ware> Shop::waresFor(const LevelId& level) const {
    std::vector<Ware> wares;
    // A ware without a room fits every room. `page` uses `at`, so an episode without a page
    // throws.
    std::ranges::copy_if(page(level.episode), std::back_inserter(wares),
                         [&](const Ware& ware) { return ware.room.empty() || ware.room == level.room; });
    return wares;
}

bool Shop::isDueBefore(const LevelId& level) const {
    // A player with no level on record goes straight into the level.
    if (game.player().levels.empty()) return false;
    const std::vector<Ware> wares = waresFor(level);
    if (wares.empty()) return false;
    // Once everything here is owned, only `skipShopWhenAllIsBought` decides; the money no longer
    // matters.
    if (std::ranges::all_of(wares, [this](const Ware& ware) { return owns(ware); })) {
        return !game.globals["skipShopWhenAllIsBought"].isTrue();
    }
    // Unless `skipShopWhenNotEnoughMoney` is set, the shop opens even if nothing is affordable.
    // With it set, one affordable ware that is not yet owned is enough.
    return !game.globals["skipShopWhenNotEnoughMoney"].isTrue() ||
           std::ranges::any_of(wares, [this](const Ware& ware) { return canBuy(ware); });
}

UpgradeEffects Shop::effectsIn(const std::string& room) const {
    UpgradeEffects effects;
    // Goes through every page, not just the current episode's, so upgrades bought earlier keep
    // working wherever their room matches.
    for (const Ware& ware : pages | std::views::join) {
        if (!owns(ware) || (!ware.room.empty() && ware.room != room)) continue;
        for (const Value& row : game.globals["upgrades"][ware.id].table().list()) {
            addRow(effects, row.table(), game.globals["upgradeRules"].table());
        }
    }
    return effects;
}

}  // namespace cw
