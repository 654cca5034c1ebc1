/*
 * Collects named screens, each with a function that opens it in the game it is given. The
 * catalogue is read only while the list is built, for its levels and promotions; the functions run
 * later, so they hold copies of what they need. Most of them first put up the title, the map or
 * the ward through a helper here, and then open a dialog on it or click one of its nodes.
 */
#include "playtest/screens/MenuScreens.h"

#include "engine/Modules.h"
#include "engine/scenes/SceneManager.h"
#include "engine/text/Label.h"
#include "game/Game.h"
#include "game/Progress.h"
#include "game/SaveNotices.h"
#include "game/screens/GameplayUnlockedDialog.h"
#include "game/screens/LevelDoneDialog.h"
#include "game/screens/LevelScene.h"
#include "game/screens/MapScene.h"
#include "game/screens/PictureDialogs.h"
#include "game/screens/TitleScene.h"
#include "game/screens/YesNoDialog.h"

namespace cw::playtest {
namespace {

// The slot whose level stands for its episode in the map screens, and up to which showMap fills in
// results by default.
constexpr int slotOnShow = 10;

LevelId levelNamed(Game& game, std::string_view name) {
    return LevelId::find(game.globals, name).value();
}

Scene& showTitle(Game& game) {
    return game.scenes().showScene<TitleScene>(game.scenes().createScene("title"));
}

/// With mixed results in the levels before the slot.
MapScene& showMap(Game& game, int episode = 1, int slot = slotOnShow) {
    // This takes no promotion screens away: addMap has copied the names and pictures from the
    // catalogue before any screen opens.
    game.globals.set("promotions", Table());
    Progress progress(game);
    for (const LevelId& level : progress.levels()) {
        // Only earlier slots of the same episode get a result, so a call with slot 1 leaves level
        // 1 and all after it without one.
        if (level.episode != episode || level.slot >= slot) continue;
        const bool hasDiamond = !level.isChallenge() && level.slot % 3 != 2;
        // An ordinary level in slot 4 gets {128, 2, true, false}, and one in slot 5 gets {145, 1,
        // false, true}. The second number goes round 3, 2, 1 and never reaches 0, so each of these
        // levels counts as won to some degree.
        progress.record(level, {60 + 17 * level.slot, 3 - level.slot % 3, hasDiamond, level.slot % 2 == 1});
        progress.enter(level);
    }
    return game.scenes().showScene<MapScene>(game.scenes().createScene("map"));
}

Scene& showWard(Game& game) {
    return game.scenes().showScene<LevelScene>({{"room", "ward"}});
}

// The script gets a table of its own as its scope, and the introductions are read from there
// rather than from the game's globals.
Table introductionsOf(Game& game) {
    Table scope;
    game.modules().dofile("script/Values", scope);
    return scope["levelDesc"]["introductions"].table();
}

void addStartUp(std::vector<Screen>& screens) {
    // The functions keep only the pointer to the name, which stays good because string literals
    // last as long as the program. The same goes for the pause buttons below.
    for (const char* name : {"publisher_splash", "developer_splash", "loading"}) {
        screens.push_back({name, [name](Game& game) { game.scenes().gotoScene(game.scenes().createScene(name)); }});
    }
    screens.push_back({"title", showTitle});
    // Goes through the title's own back action instead of opening a dialog by name.
    screens.push_back({"quit", [](Game& game) { showTitle(game).onBack(); }});
    screens.push_back({"settings", [](Game& game) { showTitle(game).openNamedDialog("settings"); }});
    screens.push_back({"damaged_profile", [](Game& game) {
                           Dialog& notice = showTitle(game).openNamedDialog("damaged_profile");
                           notice.child<Label>("message").setTextId("PROFILE_RESTORED");
                       }});
}

void addMap(std::vector<Screen>& screens, Game& catalogue) {
    screens.push_back({"map", [](Game& game) { showMap(game, 1, 1); }});
    for (const LevelId& level : LevelId::all(catalogue.globals)) {
        // One screen for each level in the slot on show, named after its room. The level is
        // captured by copy, as the loop's own is gone when the screen opens.
        if (level.slot != slotOnShow) continue;
        screens.push_back({"map:" + level.room, [level](Game& game) { showMap(game, level.episode); }});
    }
    // The second name is that of a node on the map, which is clicked as a player would. It has to
    // be on the map of episode 1, the default of showMap.
    for (const auto& [name, node] : {std::pair{"level_start", "ward_1"}, {"level_start:challenge", "ward_c2"}}) {
        screens.push_back({name, [node = node](Game& game) { showMap(game).child(node).click(); }});
    }
    screens.push_back({"story_question", [](Game& game) {
                           YesNoDialog::ask(showMap(game), "DIALOG_START_STORY_HEADER", "DIALOG_START_STORY");
                       }});
    screens.push_back({"save_failure", [](Game& game) { showSaveFailure(showMap(game).engine()); }});
    for (const Value& promotion : catalogue.globals["promotions"].table().list()) {
        const std::string name = promotion["dialog"].string();
        screens.push_back({name, [name, image = promotion["image"]](Game& game) {
                               // Only an InformationDialog takes the promotion's picture; a dialog
                               // of another class opens as it is.
                               auto* frame = dynamic_cast<InformationDialog*>(&showMap(game).openNamedDialog(name));
                               if (frame) frame->setPicture(image.string());
                           }});
    }
}

void addDay(std::vector<Screen>& screens) {
    screens.push_back({"unlocked", [](Game& game) {
                           GameplayUnlockedDialog::open(showWard(game),
                                                        Introduction::of(introductionsOf(game), "goldenHearts"));
                       }});
    screens.push_back({"pause", [](Game& game) { showWard(game).openNamedDialog("pause"); }});
    for (const char* button : {"restart", "give_up"}) {
        screens.push_back({std::string("pause:") + button,
                           [button](Game& game) { showWard(game).openNamedDialog("pause").child(button).click(); }});
    }
    screens.push_back({"shift_close", [](Game& game) { showWard(game).openNamedDialog("shift_close"); }});
    // The outer function may refer to `screens`, since it is used only within addDay. The inner
    // one outlives this call and so copies the names, the result and the flag.
    const auto addResult = [&](const char* name, const char* level, LevelRecord result, bool isShortOfStar = false) {
        screens.push_back({name, [=](Game& game) {
                               LevelDoneDialog::open(showWard(game), levelNamed(game, level), result, isShortOfStar);
                           }});
    };
    addResult("level_done", "ward_2", {142, 3, true, true});
    // Fields left out of a result keep their defaults, here and in the two below.
    addResult("level_done:failed", "ward_2", {38, 0});
    addResult("level_done:short_of_star", "ward_2", {57, 0}, true);
    addResult("level_done:challenge", "ward_c2", {181, 1});
}

}  // namespace

std::vector<Screen> menuScreens(Game& catalogue) {
    std::vector<Screen> screens;
    addStartUp(screens);
    addMap(screens, catalogue);
    addDay(screens);
    return screens;
}

}  // namespace cw::playtest
