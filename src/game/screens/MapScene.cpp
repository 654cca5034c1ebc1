/*
 * Runs the map around one current page. `init` creates the page before it fills the tallies and
 * tabs, because both ask it for the episode. `turnTo` puts a new page in its place while the old
 * one slides out, then refreshes both. A turn counts as running while `leavingPage` holds a page,
 * and further turns are ignored until then.
 */
#include "game/screens/MapScene.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/scenes/SceneManager.h"
#include "engine/sound/SoundManager.h"
#include "engine/text/Label.h"
#include "engine/text/Texts.h"
#include "game/Game.h"
#include "game/Player.h"
#include "game/Progress.h"
#include "game/screens/MapPage.h"
#include "game/screens/Promotions.h"
#include "game/screens/TrophyNotice.h"

namespace cw {
namespace {

constexpr double pageWidth = 2732;
constexpr double pageTurnMs = 550;
constexpr double chosenTabScale = 1.15;
constexpr double otherTabScale = 0.85;
constexpr double tabMs = 200;
constexpr const char* otherScenes[] = {"title", "shop", "diamond", "trophy"};

std::string tabNameOf(int episode) {
    return fmt::format("tab{}", episode);
}

}  // namespace

void MapScene::init(const Table& desc) {
    Scene::init(desc);
    page = child("pages").add<MapPage>({}, episodeToOpenOn());
    const Progress progress(Game::of(*this));
    for (int number = 1; number <= progress.episodeCount(); ++number) {
        GameNode& tab = child(tabNameOf(number));
        if (!progress.hasReached(number, 1)) tab.addSprite("tab_lock:map", {}, anchors::center);
    }
    // A button shows only if the globals have a table for the scene it is named after.
    for (const char* sceneName : otherScenes)
        child(sceneName).visible = engine().globals["scenes"][sceneName].isTable();
    showTallies();
    showTabs();
    engine().sound().setMusicAndMood("map");
}

int MapScene::episodeToOpenOn() const {
    const Progress progress(Game::of(*this));
    const LevelId& played = progress.current();
    const LevelId& next = progress.furthest();
    // After a department's last day, the map opens on the new one.
    const bool hasJustMovedOn = &next == &played + 1;
    return hasJustMovedOn ? next.episode : played.episode;
}

void MapScene::onEntered() {
    // Another try, which warns again if the disk is still full.
    if (Player& player = Game::of(*this).player(); player.saveError()) player.save();
    // A dialog that is already up, such as one opened while saving, holds the promotion back for a
    // later visit.
    if (!topDialog()) openDuePromotion(*this);
    announceNewTrophies(*this, &page->sign());
}

int MapScene::episode() const {
    return page->episode;
}

void MapScene::turnTo(int newEpisode) {
    if (newEpisode == episode() || isTurningPage()) return;
    // Towards a later episode the old page leaves to -2732 and the new one comes in from 2732, so
    // both move left together; towards an earlier one both move right.
    const double away = newEpisode > episode() ? -pageWidth : pageWidth;
    leavingPage = page;
    leavingPage->animate({{.x = away, .duration = pageTurnMs, .ease = Ease::InOut, .remove = true}});
    // `page` changes at once, not when the slide ends, so `episode()`, the tallies and the tabs
    // already tell of the new department during the turn. The old page must be kept in
    // `leavingPage` before this.
    page = child("pages").add<MapPage>({{"x", -away}}, newEpisode);
    page->animate({{.x = 0, .duration = pageTurnMs, .ease = Ease::InOut}});
    engine().sound().playSample("changing_screen:sound");
    showTallies();
    showTabs();
}

void MapScene::showTallies() {
    Game& game = Game::of(*this);
    const Progress::Totals totals = Progress(game).totals(episode());
    child<Label>("stars").setText(std::to_string(totals.stars));
    child<Label>("diamonds").setText(std::to_string(totals.diamonds));
    child<Label>("guinea_pigs").setText(std::to_string(totals.guineaPigs));
    child<Label>("money").setText(game.texts().toNumberString(game.player().money));
}

void MapScene::showTabs() {
    const int count = Progress(Game::of(*this)).episodeCount();
    for (int number = 1; number <= count; ++number) {
        const double size = number == episode() ? chosenTabScale : otherTabScale;
        child(tabNameOf(number)).animate({{.scale = size, .duration = tabMs, .ease = Ease::Over}});
    }
    // The arrows vanish at the first and the last department, which keeps their steps of one
    // within the episodes.
    child("previous").visible = episode() > 1;
    child("next").visible = episode() < count;
}

void MapScene::onBack() {
    // Goes through the button, so that Back does just what a click on "title" does.
    child("title").click();
}

bool MapScene::handleCommand(std::string_view command, GameNode&) {
    if (command.starts_with("tab")) {
        // The last character is the episode: "tab3" turns to 3. This reads a single digit, so it
        // serves episodes up to 9.
        turnTo(command.back() - '0');
    } else if (command == "previous" || command == "next") {
        turnTo(episode() + (command == "next" ? 1 : -1));
    } else if (command == "settings") {
        openNamedDialog("settings").onClosed = [this] { showTallies(); };
    } else if (std::ranges::count(otherScenes, command) > 0) {
        engine().scenes().gotoScene(engine().scenes().createScene(command));
    } else {
        return false;
    }
    return true;
}

}  // namespace cw
