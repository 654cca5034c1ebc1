/*
 * Runs the shop, one page of wares for each episode, with tabs to change between them. Showing a
 * page rebuilds its cards, and `refresh` then brings the money, prices and owned marks up to date.
 * A purchase goes through `Shop` and calls `refresh` alone, so the cards stay in place. If the
 * scene was given a next level, that level decides the first page and its wares, and the play
 * button leads on to its story.
 */
#include "game/screens/ShopScene.h"

#include <algorithm>

#include "engine/nodes/Button.h"
#include "engine/sound/SoundManager.h"
#include "engine/text/Label.h"
#include "engine/text/Texts.h"
#include "game/Game.h"
#include "game/Player.h"
#include "game/Progress.h"
#include "game/rewards/Shop.h"
#include "game/screens/DayFlow.h"
#include "game/screens/Flourishes.h"
#include "game/screens/TrophyNotice.h"

namespace cw {
namespace {

constexpr int cardsPerRow = 4;
constexpr Vec2 cardSpacing{488, 564};
constexpr double msBetweenCards = 35;
constexpr Vec2 pictureBox{380, 184};
/// A room's small things would blur beyond this.
constexpr double largestPictureScale = 1.6;
constexpr double tabSpacing = 146;
constexpr double chosenTabScale = 1.15;
constexpr double otherTabScale = 0.85;
constexpr double tabMs = 200;
/// "Not enough coins" stands inside the picture's panel, clear of its rounded edges.
constexpr double shortfallWidth = 350;
constexpr double shortfallY = -141;

// Centres each row on its own number of cards. With 6 cards, index 5 falls in row 1, which holds
// 2, so x is (1 - 0.5) * 488 = 244 and y is 564.
Vec2 cardPosition(int index, int count) {
    const int row = index / cardsPerRow;
    const int inRow = std::min(cardsPerRow, count - row * cardsPerRow);
    return {(index % cardsPerRow - (inRow - 1) / 2.0) * cardSpacing.x, row * cardSpacing.y};
}

}  // namespace

void ShopScene::init(const Table& desc) {
    Scene::init(desc);
    // Set before anything else here, as the play button, the first page and its wares depend on
    // it. Without it the shop opens at the furthest episode reached.
    if (desc.has("nextLevel")) nextLevel = LevelId::fromValue(engine().globals, desc["nextLevel"]);
    child("play").visible = nextLevel.has_value();
    // The tabs must exist before `showPage`, which scales them.
    addTabs();
    showPage(nextLevel ? nextLevel->episode : Progress(Game::of(*this)).furthest().episode);
    engine().sound().setMusicAndMood("map");
}

std::string ShopScene::departmentOf(int number) const {
    // Episodes count from 1, the list from 0.
    return engine().globals["roomNames"].table().list().at(number - 1).string();
}

void ShopScene::addTabs() {
    const Progress progress(Game::of(*this));
    for (int number = 1; number <= progress.episodeCount(); ++number) {
        // The row is centred on x = 0: of five tabs the first stands at (1 - 3) * 146 = -292 and
        // the third at 0.
        Button& tab = child("tabs").add<Button>({{"name", "tab" + std::to_string(number)},
                                                 {"setup", "map_btn"},
                                                 {"image", "tab_" + departmentOf(number) + ":map"},
                                                 {"x", (number - (progress.episodeCount() + 1) / 2.0) * tabSpacing}});
        // An episode opens with its first level; until then its tab carries a lock and only
        // shakes.
        if (progress.hasReached(number, 1)) {
            tab.handlers.onClick = [this, number] { showPage(number); };
        } else {
            tab.addSprite("tab_lock:map", {}, anchors::center);
            tab.handlers.onClick = [&tab] { shake(tab); };
        }
    }
}

void ShopScene::showPage(int newEpisode) {
    shownEpisode = newEpisode;
    child<Sprite>("heading").setImage(departmentOf(shownEpisode) + "_title:shop");
    // Tabs are matched to episodes by their order alone, so "tabs" must hold nothing else and keep
    // the order in which `addTabs` filled it.
    for (int number = 1; GameNode * tab : child("tabs").children()) {
        const double size = number++ == shownEpisode ? chosenTabScale : otherTabScale;
        tab->animate({{.scale = size, .duration = tabMs, .ease = Ease::Over}});
    }

    child("wares").removeChildren();
    const std::vector<Ware> wares = shownWares();
    for (int index = 0; const Ware& ware : wares) {
        GameNode& card = addCard(ware);
        card.position = cardPosition(index, static_cast<int>(wares.size()));
        // The index moves on only here, after the position has used it. The fourth card pops in
        // after 3 * 35 = 105 ms.
        popIn(card, index++ * msBetweenCards);
    }
    // Comes last, since it looks up a card for every ware shown.
    refresh();
}

std::vector<Ware> ShopScene::shownWares() {
    const Shop shop(Game::of(*this));
    // Only the next level's own episode is narrowed to the wares for that level; other pages come
    // whole.
    return nextLevel && nextLevel->episode == shownEpisode ? shop.waresFor(*nextLevel) : shop.page(shownEpisode);
}

GameNode& ShopScene::addCard(const Ware& ware) {
    GameNode& card = child("wares").newChild(engine().globals["blueprints"]["ware_card"].table());
    // `buy` and `refresh` find the card by this name.
    card.name = ware.id;
    card.child<Label>("name").setTextId(ware.textId);
    card.child<Label>("info").setTextId(ware.textId + "_INFO");

    Sprite& picture = card.child<Sprite>("picture");
    picture.setImage(ware.image);
    // The tightest limit wins, which keeps the proportions: a picture of 760 by 184 is halved to
    // fit the width, while one of 100 by 100 stops at 1.6.
    picture.setScale(std::min({pictureBox.x / picture.size().x, pictureBox.y / picture.size().y, largestPictureScale}));

    Button& price = card.child<Button>("buy");
    price.caption().setText(engine().texts().toNumberString(ware.price));
    // The handler keeps its own copy of the ware, because the list in `showPage` is gone once the
    // page is built.
    price.handlers.onClick = [this, ware] { buy(ware); };
    // A player reaches for the picture as often as for the price.
    card.clickable = true;
    card.handlers.onClick = [this, ware] {
        // The price button is hidden on an owned ware, but the card still takes clicks, so
        // ownership is checked here.
        if (!Shop(Game::of(*this)).owns(ware)) buy(ware);
    };
    return card;
}

void ShopScene::buy(const Ware& ware) {
    GameNode& card = child(ware.id);
    if (!Shop(Game::of(*this)).buy(ware)) {
        engine().sound().playSample("refuse:sound");
        shake(card);
        shake(child("purse"));
        // Over the picture, where the tap landed.
        sayShortfall(card, "SHOP_NOT_ENOUGH_COINS", shortfallY, shortfallWidth);
        return;
    }
    // Makes the "owned" mark visible before it is slammed down.
    refresh();
    slamDown(card.child("owned"), "sound_cash_register_end:sound", "minigame_good");
    announceNewTrophies(*this);
}

void ShopScene::refresh() {
    Game& game = Game::of(*this);
    child<Label>("money").setText(game.texts().toNumberString(game.player().money));
    const Shop shop(game);
    // All cards are gone over, not just the one bought, as the money left may no longer cover the
    // others.
    for (const Ware& ware : shownWares()) {
        GameNode& card = child(ware.id);
        card.child("owned").visible = shop.owns(ware);
        Button& price = card.child<Button>("buy");
        price.visible = !shop.owns(ware);
        // The second frame marks a price that cannot be paid; the button still takes clicks, and
        // `buy` answers with the refusal.
        price.frame = shop.canBuy(ware) ? 0 : 1;
    }
}

void ShopScene::onBack() {
    DayFlow::goToMap(Game::of(*this));
}

bool ShopScene::handleCommand(std::string_view command, GameNode&) {
    if (command == "map") {
        // "play" without a next level falls through to false, so the empty `nextLevel` is not
        // read.
        onBack();
    } else if (command == "play" && nextLevel) {
        DayFlow::playStory(Game::of(*this), *nextLevel);
    } else {
        return false;
    }
    return true;
}

}  // namespace cw
