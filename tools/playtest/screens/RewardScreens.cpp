/*
 * Collects the shop, the collections and the rooms to roam in as named screens. Each function
 * first brings the game's progress and purchases to the state it needs, where it needs one, and
 * only then creates the scene. The catalogue serves only to find the levels that get a shop of
 * their own.
 */
#include "playtest/screens/RewardScreens.h"

#include "engine/scenes/SceneManager.h"
#include "game/Game.h"
#include "game/Player.h"
#include "game/Progress.h"
#include "game/rewards/Presents.h"
#include "game/rewards/Shop.h"
#include "game/screens/DiamondScene.h"
#include "game/screens/ShopScene.h"
#include "game/screens/TrophyNotice.h"
#include "game/screens/TrophyScene.h"

namespace cw::playtest {
namespace {

/// With the first ware bought, and money for some of the others.
ShopScene& showShopBefore(Game& game, const LevelId& level) {
    Progress(game).openUpTo(level);
    const Shop shop(game);
    game.player().addUpgrade(shop.page(level.episode).front().id);
    // The money is just the price of the fourth ware, so whatever costs more is out of reach. A
    // page with fewer than four wares would make `at` throw.
    game.player().money = shop.page(level.episode).at(3).price;
    Table desc = game.scenes().createScene("shop");
    desc.set("nextLevel", level.name);
    return game.scenes().showScene<ShopScene>(desc);
}

// Levels of one episode share a shop page, so the same wares are added again for each of them, and
// addUpgrade has to put up with repeats. The presents come on top, as they are not taken from the
// pages.
void winEverything(Game& game) {
    Progress progress(game);
    for (const LevelId& level : progress.levels()) {
        progress.record(level, {500, 3, !level.isChallenge(), true});
        game.player().foundMouse(level.name);
        Shop shop(game);
        for (const Ware& ware : shop.page(level.episode)) game.player().addUpgrade(ware.id);
    }
    const Presents presents(game);
    for (const Present& present : presents.all()) game.player().addUpgrade(present.upgrade);
    // One assignment sets all three counts to 1000.
    game.player().patientsServed = game.player().longestComboChain = game.player().nrProductsBurned = 1000;
}

// Adds a scene twice, as the game has it and, with ":full" after its name, with everything won.
// Both create the scene by the plain name.
template <class T>
void addEmptyAndFull(std::vector<Screen>& screens, const std::string& name) {
    const auto show = [name](Game& game) { game.scenes().showScene<T>(game.scenes().createScene(name)); };
    screens.push_back({name, show});
    screens.push_back({name + ":full", [show](Game& game) {
                           winEverything(game);
                           show(game);
                       }});
}

}  // namespace

std::vector<Screen> rewardScreens(Game& catalogue) {
    std::vector<Screen> screens;
    addEmptyAndFull<ShopScene>(screens, "shop");
    addEmptyAndFull<DiamondScene>(screens, "diamond");
    addEmptyAndFull<TrophyScene>(screens, "trophy");
    screens.push_back({"trophy_notice", [](Game& game) {
                           winEverything(game);
                           announceNewTrophies(game.scenes().showScene<ShopScene>(game.scenes().createScene("shop")));
                       }});
    // The loop variable is a string rather than a pointer, so it can be joined to the prefix, and
    // each function keeps its own copy.
    for (const std::string room : {"hallway", "toilet_female", "ambulance"}) {
        screens.push_back({"roam:" + room, [room](Game& game) {
                               game.scenes().showScene<RoamingScene>({{"room", room}});
                           }});
    }
    screens.push_back({"shop:too_dear", [](Game& game) {
                           const LevelId ward = LevelId::find(game.globals, "ward_2").value();
                           // Clicks the last ware of the page, whose node is found by the ware's
                           // id. It has to cost more than the fourth, whose price is all the money
                           // there is.
                           showShopBefore(game, ward).child(Shop(game).page(1).back().id).click();
                       }});
    for (const LevelId& level : LevelId::all(catalogue.globals)) {
        if (level.slot == 1)
            screens.push_back({"shop:" + level.room, [level](Game& game) { showShopBefore(game, level); }});
    }
    return screens;
}

}  // namespace cw::playtest
