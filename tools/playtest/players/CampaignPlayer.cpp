/*
 * Finds its way through the menus by looking at the current scene on each call and making the one
 * tap that fits it. Dialogs of the menus come first, then the scene below; days and strolls go to
 * the shift player. Only the attempts are remembered between calls, and they are counted from
 * outside through countAttempt.
 */
#include "playtest/players/CampaignPlayer.h"

#include <algorithm>

#include "engine/scenes/SceneManager.h"
#include "game/Game.h"
#include "game/Progress.h"
#include "game/rewards/Shop.h"
#include "game/screens/DayScene.h"
#include "game/screens/LevelDoneDialog.h"
#include "game/screens/MapScene.h"
#include "game/screens/RoamingScene.h"
#include "game/screens/ShopScene.h"
#include "game/screens/SplashScene.h"
#include "game/screens/TitleScene.h"
#include "playtest/Hand.h"

namespace cw::playtest {
namespace {

constexpr int maxAttempts = 3;

/// The button to press in each dialog.
constexpr std::pair<std::string_view, std::string_view> answers[] = {
    {"levelStart", "play"},     {"levelDone", "continue"},  {"unlocked", "BUTTON_OK"},
    {"yes_no", "button_no"},    {"damaged_profile", "ok"},  {"information", "close"},
    {"advertisement", "close"}, {"request_email", "close"}, {"vq_dialog", "close"},
};

/// Buys whatever card the page shows that the purse allows, and goes on to the day.
void goShopping(ShopScene& scene, Hand& hand) {
    const Shop shop(Game::of(scene));
    const std::vector<Ware>& page = shop.page(scene.episode());
    for (const GameNode* card : scene.child("wares").children()) {
        const auto ware = std::ranges::find(page, card->name, &Ware::id);
        if (ware == page.end() || !shop.canBuy(*ware)) continue;
        // A card that is still moving is not tapped, but the function returns all the same, so the
        // shop is not left before the purchase. Each call buys one card at most, and the next
        // checks the purse again.
        if (!card->isAnimating()) hand.tap(card->child("buy"));
        return;
    }
    hand.tap(scene.child("play"));
}

}  // namespace

void CampaignPlayer::act(Game& game, Hand& hand) {
    Scene* scene = game.scenes().current();
    // There is nothing to tap reliably without a scene or during a change.
    if (!scene || game.scenes().isChangingScene()) return;
    if (Dialog* dialog = scene->topDialog(); dialog && answer(*dialog, hand)) return;

    if (dynamic_cast<SplashScene*>(scene)) {
        hand.tap(*scene);
    } else if (dynamic_cast<TitleScene*>(scene)) {
        hand.tap(scene->child("play"));
    } else if (auto* map = dynamic_cast<MapScene*>(scene)) {
        chooseLevel(*map, hand);
    } else if (auto* shop = dynamic_cast<ShopScene*>(scene)) {
        goShopping(*shop, hand);
    } else if (dynamic_cast<DayScene*>(scene) || dynamic_cast<RoamingScene*>(scene)) {
        // A day's story may go on in a stroll.
        shifts.act(game, hand);
    }
}

bool CampaignPlayer::answer(Dialog& dialog, Hand& hand) const {
    for (const auto& [dialogName, button] : answers) {
        if (dialog.name != dialogName) continue;
        const auto* results = dynamic_cast<LevelDoneDialog*>(&dialog);
        // Results must also have settled. A known dialog that is not ready still returns true,
        // which keeps act from tapping the scene beneath it.
        const bool isReady = dialog.phase() == Dialog::Phase::Open && (!results || results->isSettled());
        if (isReady) hand.tap(dialog.child(button));
        return true;
    }
    return false;
}

void CampaignPlayer::chooseLevel(MapScene& map, Hand& hand) const {
    const std::optional<LevelId> level = nextLevel(Game::of(map));
    if (!level || map.isTurningPage()) return;
    // A level of another episode takes two steps: with episode 1 open, a level of episode 2 first
    // taps "tab2", and a later call taps the level.
    hand.tap(map.child(level->episode == map.episode() ? level->name : "tab" + std::to_string(level->episode)));
}

std::optional<LevelId> CampaignPlayer::nextLevel(Game& game) const {
    const Progress progress(game);
    for (const LevelId& level : progress.levels()) {
        // A single star is enough to pass a level.
        if (level.episode > lastEpisode || !progress.isOpen(level) || progress.best(level).stars > 0) continue;
        const auto tried = attempts.find(level.name);
        // After three counted attempts the level is skipped and the search goes on to later open
        // ones.
        if (tried == attempts.end() || tried->second < maxAttempts) return level;
    }
    return std::nullopt;
}

}  // namespace cw::playtest
