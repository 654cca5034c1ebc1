/*
 * Plays one step of a cutscene per call to `act`, trying the possible steps in a fixed order:
 * skip, answer or click away a line, hold a spot, then tap something sought. The first step that
 * applies ends the turn, so a search starts only once no line is waiting. `hasReadLine` and
 * `attention` carry progress from one turn to the next.
 */
#include "playtest/players/StoryPlayer.h"

#include "engine/nodes/Button.h"
#include "engine/tasks/TaskSystem.h"
#include "game/Game.h"
#include "game/level/BaseLevel.h"
#include "game/level/StoryMode.h"
#include "game/objects/BalloonDialog.h"
#include "game/objects/SpriteExt.h"
#include "game/screens/LevelScene.h"
#include "game/tasks/HoldTask.h"
#include "playtest/Hand.h"
#include "playtest/Options.h"

namespace cw::playtest {
namespace {

constexpr double readingMs = 1000;
constexpr double holdingMs = 1500;

// The caller's test runs last, so it is only asked about nodes of type T that are clickable and
// shown.
template <class T, class Test>
T* findFirst(GameNode& root, Test passes) {
    return root.traverse([&](GameNode& node) {
        T* typed = dynamic_cast<T*>(&node);
        return typed && typed->clickable && typed->isShown() && passes(*typed) ? typed : nullptr;
    });
}

// Null means no question is open: either there is no balloon, or it has no button to press.
// Without a button of the preferred name, any usable one will do, so that a question cannot stall
// the player.
Button* findAnswer(BaseLevel& level, std::string_view preferred) {
    auto* balloon = findFirst<BalloonDialog>(level, [](const BalloonDialog& open) { return !open.isHiding(); });
    if (!balloon) return nullptr;
    if (auto* button = balloon->getChild<Button>(preferred)) return button;
    return findFirst<Button>(*balloon, [](const Button&) { return true; });
}

/// What the story asks to be found and can be seen. The attic's cork board ends its search, so it is left until
/// everything else has been seen.
SpriteExt* findSought(BaseLevel& level) {
    const auto isSought = [](const SpriteExt& it) { return it.clickableDuringStory && exposedPoint(it); };
    auto* other = findFirst<SpriteExt>(level, [&](const SpriteExt& it) { return isSought(it) && it.name != "board"; });
    return other ? other : findFirst<SpriteExt>(level, isSought);
}

}  // namespace

StoryPlayer::StoryPlayer(Habits playerHabits) : StoryPlayer(playerHabits, Reflexes::of(PlayerKind::Expert)) {}

void StoryPlayer::act(Game& game, Hand& hand) {
    BaseLevel* level = game.level();
    if (!level) return;
    StoryMode& story = level->levelScene().storyMode();

    if (habits.skips && story.isActive() && !level->taskSystem().isSkipping()) return hand.tap(story.skip());

    Button* answer = findAnswer(*level, habits.answer);
    if (answer || level->taskSystem().wantsClick()) {
        // Each line takes two turns: the flag turns true and the player waits 1000 ms, then it
        // turns false and the player taps. A following line therefore starts with a wait again.
        hasReadLine = !hasReadLine;
        if (hasReadLine) return hand.wait(readingMs);
        return answer ? hand.tap(*answer) : hand.tap(game.unitSize() / 2);
    }
    // With no line open, a half-finished read is dropped; otherwise the next line would be tapped
    // away unread.
    hasReadLine = false;

    if (auto* spot = findFirst<HoldSpot>(*level, [](const HoldSpot& asked) { return !asked.isDone(); })) {
        hand.press(spot->toGlobal({}));
        hand.wait(holdingMs);
        return hand.release();
    }
    if (!story.isActive()) return;
    SpriteExt* sought = findSought(*level);
    // Being in sight is passed as true because `findSought` returns only what has an exposed
    // point. The reaction time must still pass, so the first turns usually end here.
    if (!sought || !attention.notices(*sought, true, hand.clockMs())) return;
    hand.wait(attention.reflexes.searchMs);
    hand.tap(*exposedPoint(*sought));
}

}  // namespace cw::playtest
