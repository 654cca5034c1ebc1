/*
 * Chooses the scene that follows when the player moves between the menus and a day. `startDay`
 * hands over to `playStory` unless the shop is due, in which case the shop scene gets the level's
 * name to carry on with. Both `playStory` and `restart` end in `goToDay`, which enters the level
 * in `Progress` before it asks for the day's scene.
 */
#include "game/screens/DayFlow.h"

#include "core/Convert.h"
#include "engine/scenes/SceneManager.h"
#include "engine/services/Services.h"
#include "game/Game.h"
#include "game/Player.h"
#include "game/Progress.h"
#include "game/level/Cutscenes.h"
#include "game/rewards/Shop.h"
#include "game/screens/DayScene.h"
#include "game/screens/YesNoDialog.h"

namespace cw {
namespace {

void goToDay(Game& game, const LevelId& level, std::string cutscene, bool skipsStory) {
    Progress(game).enter(level);
    // A level need not have the cutscene it is asked to play. A name that is not found goes on as
    // an empty string.
    if (!findCutscene(game, cutscene)) cutscene.clear();
    game.scenes().gotoScene(
        Table{{"class", "DayScene"}, {"level", level.name}, {"animation", cutscene}, {"skipsStory", skipsStory}});
}

}  // namespace

void DayFlow::enterGame(Game& game) {
    const LevelId first = Progress(game).furthest();
    const bool isNew = game.player().levels.empty() && !fieldOf<bool>(*game.player().properties, "hasSeenIntro");
    if (!isNew || first.episode > 1) return goToMap(game);
    goToDay(game, first, fieldOf<std::string>(game.globals, "openingCutscene"), false);
}

void DayFlow::goToMap(Game& game) {
    game.services().remoteConfig.fetch();
    game.scenes().gotoScene(game.scenes().createScene("map"));
}

void DayFlow::startDay(Game& game, const LevelId& level) {
    if (!Shop(game).isDueBefore(level)) return playStory(game, level);
    Table shop = game.scenes().createScene("shop");
    shop.set("nextLevel", level.name);
    game.scenes().gotoScene(std::move(shop));
}

void DayFlow::playStory(Game& game, const LevelId& level) {
    // The level is held by copy, because the answer comes after this call has returned.
    const auto watch = [&game, level] { goToDay(game, level, startCutsceneOf(level), false); };
    if (!game.player().levels.contains(level.name) || !findCutscene(game, startCutsceneOf(level))) return watch();
    YesNoDialog& question =
        YesNoDialog::ask(*game.scenes().current(), "DIALOG_START_STORY_HEADER", "DIALOG_START_STORY");
    question.onYes = watch;
    question.onNo = [&game, level] { restart(game, level); };
}

void DayFlow::restart(Game& game, const LevelId& level) {
    // The set-up cutscene is preferred; without one, the start cutscene is skipped through in its
    // place.
    const bool hasSetUp = findCutscene(game, setUpCutsceneOf(level)) != nullptr;
    goToDay(game, level, hasSetUp ? setUpCutsceneOf(level) : startCutsceneOf(level), true);
}

}  // namespace cw
