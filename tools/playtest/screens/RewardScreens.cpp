#include "playtest/screens/RewardScreens.h"

#include "engine/scenes/SceneManager.h"
#include "game/Game.h"
#include "game/Player.h"
#include "game/Progress.h"
#include "game/rewards/Shop.h"
#include "game/rewards/ShopScene.h"

namespace cw::playtest {
namespace {

/// With the first ware bought, and money for some of the others.
void showShopBefore(Game& game, const LevelId& level) {
    Progress(game).openUpTo(level);
    const Shop shop(game);
    game.player().addUpgrade(shop.page(level.episode).front().id);
    game.player().money = shop.page(level.episode).at(3).price;
    Table desc = game.scenes().createScene("shop");
    desc.set("nextLevel", level.name);
    game.scenes().showScene<ShopScene>(desc);
}

}  // namespace

std::vector<Screen> rewardScreens(Game& catalogue) {
    std::vector<Screen> screens;
    screens.push_back(
        {"shop", [](Game& game) { game.scenes().showScene<ShopScene>(game.scenes().createScene("shop")); }});
    for (const LevelId& level : LevelId::all(catalogue.globals)) {
        if (level.slot == 1)
            screens.push_back({"shop:" + level.room, [level](Game& game) { showShopBefore(game, level); }});
    }
    return screens;
}

}  // namespace cw::playtest
