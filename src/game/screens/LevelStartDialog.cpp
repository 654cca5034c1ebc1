/*
 * Fills the popup from the level and the player's best record, and stands it beside the map node
 * it was opened from. `open` has to store the level and the source first, since the show methods
 * read `id` and `layout` does nothing without a source; the tree is laid out last, when the texts
 * are in. The "play" command closes the popup and starts the day through `DayFlow`.
 */
#include "game/screens/LevelStartDialog.h"

#include <fmt/core.h>

#include "core/Curves.h"
#include "engine/text/Label.h"
#include "engine/text/Texts.h"
#include "game/Game.h"
#include "game/Progress.h"
#include "game/challenges/ChallengeManager.h"
#include "game/screens/DayFlow.h"
#include "game/screens/Dialogs.h"
#include "game/screens/Flourishes.h"
#include "game/shift/StarScores.h"

namespace cw {
namespace {

constexpr double gapToSource = 90;
/// The source's height lies at least this far inside the popup's top and bottom.
constexpr double sourceMargin = 104;
constexpr double leftArrowInset = 20;
constexpr double rightArrowInset = 27;
constexpr int starPlaces = 3;
constexpr double starStepMs = 110;
/// Without a challenge above it, the guinea pig's row moves up into the challenge's place.
constexpr double loneRewardRise = 112;

/// The pictures of stars and rewards show the thing in their first frame and its empty place in the second.
int frameFor(bool isWon) {
    return isWon ? 0 : 1;
}

}  // namespace

LevelStartDialog& LevelStartDialog::open(GameNode& sourceNode, const LevelId& shownLevel) {
    auto& dialog = openDialogAs<LevelStartDialog>(*sourceNode.scene(), "levelStart");
    dialog.id = shownLevel;
    dialog.source = sourceNode;
    const LevelRecord best = Progress(Game::of(dialog)).best(shownLevel);
    dialog.showTitles();
    dialog.showStars(best);
    dialog.showRewards(best);
    dialog.layoutTree();
    return dialog;
}

void LevelStartDialog::showTitles() {
    Texts& texts = engine().texts();
    child<Label>("header").setText(id.isChallenge() ? texts.format("CHALLENGE_NUMBER_FMT", {id.challenge})
                                                    : texts.format("DAY_NUMBER_FMT", {id.day}));
    // Day 3 of episode 2 gives "EP2_DAY3", and so the texts "TITLE_EP2_DAY3" and
    // "TEASER_EP2_DAY3".
    std::string key = id.isChallenge() ? fmt::format("EP{}_CHALLENGE{}", id.episode, id.challenge)
                                       : fmt::format("EP{}_DAY{}", id.episode, id.day);
    // A challenge without a title of its own shares the texts of its number, such as
    // "TITLE_CHALLENGE4". Only the title is looked for, and the teaser follows the same key, so
    // the two texts have to come in pairs.
    if (id.isChallenge() && !texts.hasText("TITLE_" + key)) key = fmt::format("CHALLENGE{}", id.challenge);
    child<Label>("teaser_title").setTextId("TITLE_" + key);
    child<Label>("teaser").setTextId("TEASER_" + key);
}

void LevelStartDialog::showStars(const LevelRecord& best) {
    child<Label>("score").setText(engine().texts().toNumberString(best.score));
    const std::vector<int> thresholds = StarScores::of(engine(), id).thresholds;
    // A single threshold takes the middle place.
    const int first = thresholds.size() == 1 ? 2 : 1;
    for (int place = 1; place <= starPlaces; ++place) {
        Sprite& star = child<Sprite>(fmt::format("{}star", place));
        Label& value = child<Label>(fmt::format("{}star_value", place));
        // With one threshold, places 1, 2 and 3 get the indices -1, 0 and 1, so only the middle
        // star shows. With two, the indices are 0, 1 and 2, and the third star is hidden.
        const int index = place - first;
        star.visible = value.visible = index >= 0 && index < std::ssize(thresholds);
        if (!star.visible) continue;
        star.frame = frameFor(index < best.stars);
        value.setText(engine().texts().toNumberString(thresholds[index]));
        popIn(star, place * starStepMs);
    }
}

void LevelStartDialog::showRewards(const LevelRecord& best) {
    child<Sprite>("reward").frame = frameFor(best.diamond);
    child<Sprite>("mouse").frame = frameFor(best.guineaPig);
    if (id.isChallenge()) {
        for (const char* part : {"reward", "reward_title", "goal"}) child(part).visible = false;
        // The move is relative to where the parts stand, so this may run only once for a dialog; a
        // second call would raise the row by another 112.
        for (const char* part : {"mouse", "mouse_title", "mouse_hint"}) child(part).position.y -= loneRewardRise;
    }
    // For a level without a challenge the "goal" label keeps the text it has.
    if (const auto challenge = ChallengeManager::challengeOf(Game::of(*this), id)) {
        child<Label>("goal").setText(challenge->description(engine().texts()));
    }
}

void LevelStartDialog::layout() {
    if (!source) return;
    const Vec2 screen = engine().unitSize();
    const Vec2 from = source->toGlobal({});
    const Vec2 box = size();
    // The popup goes to the side with more room: right of a source in the left half of the screen,
    // otherwise left of it.
    const bool standsRight = from.x < screen.x / 2;
    position.x = standsRight ? from.x + gapToSource : from.x - box.x - gapToSource;
    // Centred on the screen unless that would take the arrow too near a corner. With a screen 1000
    // high, a popup 600 high and a source at 150, the centre asks for 200 but the upper limit is
    // 150 - 104 = 46, so the arrow sits 104 below the popup's top. The limits are in order only
    // for a popup at least 208 high.
    position.y = math::clamp((screen.y - box.y) / 2, from.y + sourceMargin - box.y, from.y - sourceMargin);

    GameNode& arrow = child("arrow");
    arrow.flipHorizontal = !standsRight;
    arrow.anchor = standsRight ? anchors::right : anchors::left;
    // The arrow's place is relative to the popup, so its height depends on `position.y` being
    // settled above. The pivot then goes to the same point, so that scaling the popup leaves the
    // arrow's place at the source's height.
    arrow.position = {standsRight ? leftArrowInset : box.x - rightArrowInset, from.y - position.y};
    pivot = Anchor::at(arrow.position);
}

bool LevelStartDialog::handleCommand(std::string_view command, GameNode& sender) {
    if (command != "play") return Dialog::handleCommand(command, sender);
    close();
    DayFlow::startDay(Game::of(*this), id);
    return true;
}

}  // namespace cw
