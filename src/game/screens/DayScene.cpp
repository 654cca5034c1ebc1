/*
 * Runs a day as a state machine: each tick looks at `dayPhase` and moves on once the level, the
 * story or a dialog is through. The opening story may play in other rooms, so the phases up to the
 * shift first ask `shiftLevel` whether the shift's own room is there. From the end of the shift
 * on, the callbacks of the dialogs lead instead of the tick, until a closing story hands the lead
 * back. `restart` and `leave` both end the day by way of `DayFlow`.
 */
#include "game/screens/DayScene.h"

#include <utility>

#include "core/ClassInfo.h"
#include "engine/scenes/SceneManager.h"
#include "engine/tasks/TaskSystem.h"
#include "game/Game.h"
#include "game/Player.h"
#include "game/Progress.h"
#include "game/challenges/ChallengeManager.h"
#include "game/characters/Character.h"
#include "game/level/Cutscenes.h"
#include "game/level/GameLevel.h"
#include "game/level/StoryMode.h"
#include "game/screens/DayFlow.h"
#include "game/screens/GameplayUnlockedDialog.h"
#include "game/screens/LevelDoneDialog.h"
#include "game/screens/YesNoDialog.h"
#include "game/shift/Shift.h"

namespace cw {

void DayScene::describe(ClassInfo<DayScene>& info) {
    info.field("skipsStory", &DayScene::skipsStory);
}

void DayScene::init(const Table& desc) {
    LevelScene::init(desc);
    onRestart = [this] { restart(); };
    onGiveUp = [this] { leave(); };
}

GameLevel* DayScene::shiftLevel() const {
    return dynamic_cast<GameLevel*>(&level());
}

bool DayScene::isStoryOver() const {
    return !isHandingOver() && level().taskSystem().animations().empty();
}

void DayScene::tick(double ms) {
    LevelScene::tick(ms);
    // The day stands still during a scene change, except while a story is being skipped, which
    // goes on behind the change.
    if (engine().scenes().isChangingScene() && !skipsStory) return;
    // A room that failed to load must not leave the player in the dark.
    if (!Game::of(*this).level() && dayPhase != Phase::Leaving) return leave();
    switch (dayPhase) {
        case Phase::OpeningStory:
            return followOpeningStory();
        case Phase::Introductions:
            // An open dialog holds this back, so that features are introduced one at a time.
            if (shiftLevel() && !storyMode().isActive() && !hasModalDialog()) introduceNextFeature();
            return;
        case Phase::Shift:
            if (GameLevel* played = shiftLevel(); played && played->phase() == GameLevel::Phase::Finished) {
                finishDay(*played);
            }
            return;
        case Phase::ClosingStory:
            if (isStoryOver()) leave();
            return;
        case Phase::Results:
        case Phase::Leaving:
            return;
    }
}

void DayScene::followOpeningStory() {
    GameLevel* ahead = shiftLevel();
    if (ahead && ahead->phase() != GameLevel::Phase::BeforeShift) {
        // A restart races through the story unseen, so she starts on her own spot rather than where it left her.
        Character* hero = ahead->hero.get();
        // The exchange comes first in the condition, so the flag is cleared even when there is no
        // hero to move. From then on `tick` waits for a scene change to end before it introduces
        // anything. A hero who still has tasks is left where she is.
        if (std::exchange(skipsStory, false) && hero && ahead->heroPos && !ahead->taskSystem().hasTasks(*hero)) {
            hero->position = *ahead->heroPos;
            hero->direction = Direction::Down;
        }
        dayPhase = Phase::Introductions;
    } else if (isStoryOver()) {
        // The phase stays the same here. If the story ended in another room, the level's own room
        // is entered first, and a later tick finds it and starts the shift.
        ahead ? ahead->shiftStart() : goToRoom(levelId().room);
    } else if (skipsStory && !level().taskSystem().isSkipping()) {
        // Checked on each tick, so that skipping is taken up again if it stops before the story is
        // over.
        level().taskSystem().startSkipping();
    }
}

void DayScene::introduceNextFeature() {
    Player& player = Game::of(*this).player();
    const auto due = Introduction::nextDue(shiftLevel()->introductions, levelId(), player);
    if (!due) {
        dayPhase = Phase::Shift;
        return;
    }
    // Noted before the dialog opens, so that the next search passes over this feature and comes to
    // the one after it.
    player.introduced.push_back(due->feature);
    GameplayUnlockedDialog::open(*this, *due);
}

void DayScene::finishDay(GameLevel& played) {
    // Set first: the level stays finished, and in the shift phase the next tick would record the
    // same result again.
    dayPhase = Phase::Results;
    const ShiftResult& tally = played.shift().result();
    shiftResult = {
        .score = tally.score, .stars = tally.stars, .diamond = tally.diamond, .guineaPig = tally.foundGuineaPig};
    isDiamondShortOfStar = played.challengeManager().isWaitingForStar();

    Game& game = Game::of(*this);
    Progress progress(game);
    // Must be read before `record` enters this shift, so that it tells of earlier shifts only.
    // `continueAfterResults` uses it to play the closing story unasked after a first pass.
    wasPassedBefore = progress.best(levelId()).stars > 0;
    progress.record(levelId(), shiftResult);
    Profile::addTo(game.player().patientsServed, tally.served);
    game.player().save();

    openNamedDialog("shift_close").onClosed = [this] { showResults(); };
}

void DayScene::showResults() {
    LevelDoneDialog& dialog = LevelDoneDialog::open(*this, levelId(), shiftResult, isDiamondShortOfStar);
    dialog.onContinue = [this] { continueAfterResults(); };
    dialog.onReplay = [this] { restart(); };
}

void DayScene::continueAfterResults() {
    if (shiftResult.stars == 0 || !findCutscene(engine(), endCutsceneOf(levelId()))) return leave();
    if (!wasPassedBefore) return playClosingStory();
    YesNoDialog& question = YesNoDialog::ask(*this, "DIALOG_START_STORY_HEADER", "DIALOG_START_STORY");
    question.onYes = [this] { playClosingStory(); };
    // Closing the question without an answer counts as a no. In the results phase the tick does
    // nothing, so the day would otherwise have no way on.
    question.onNo = question.onDismissed = [this] { leave(); };
}

void DayScene::playClosingStory() {
    dayPhase = Phase::ClosingStory;
    playCutscene(endCutsceneOf(levelId()));
}

void DayScene::onBack() {
    if (Game::of(*this).level() && storyMode().isActive()) level().taskSystem().startSkipping();
}

void DayScene::restart() {
    // Keeps `tick` from acting on the old day while the next scene is on its way.
    dayPhase = Phase::Leaving;
    DayFlow::restart(Game::of(*this), levelId());
}

void DayScene::leave() {
    dayPhase = Phase::Leaving;
    DayFlow::goToMap(Game::of(*this));
}

}  // namespace cw
