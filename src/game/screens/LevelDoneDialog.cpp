/*
 * Counts the score up after a shift, landing a star at each threshold, and then shows the money
 * and the rewards. `open` sets the result and the marks, and from there `tick` drives the count:
 * rest, count to the next stop, land a star, rest again. When no star is left and the full score
 * is reached, `showRewards` ends the count and sets off the delayed rewards. The buttons work at
 * any time and do not wait for the count.
 */
#include "game/screens/LevelDoneDialog.h"

#include <algorithm>

#include "core/Curves.h"
#include "engine/Engine.h"
#include "engine/nodes/ThresholdSprite.h"
#include "engine/sound/SoundManager.h"
#include "engine/text/Label.h"
#include "engine/text/Texts.h"
#include "game/Progress.h"
#include "game/screens/Dialogs.h"
#include "game/screens/Flourishes.h"
#include "game/shift/StarScores.h"

namespace cw {
namespace {

/// Where the three carets stand along the bar.
constexpr double markFractions[] = {0.15, 0.5, 0.85};
/// The bar is full at this many times the top threshold.
constexpr double fullBarFactor = 1.15;
constexpr double countMs = 1500;
constexpr double firstRestMs = 450;
constexpr double starRestMs = 380;
constexpr double rewardStepMs = 350;
// A click speeds up the rests and the count alike: a full count of 1500 ms then takes 250 ms.
constexpr double hurriedSpeed = 6;
constexpr double pitchPerStar = 0.12;
constexpr double tallyIntervalMs = 70;
/// From the middle of the challenge's diamond to its lower right.
constexpr Vec2 missedMarkOffset{44, 40};

}  // namespace

LevelDoneDialog& LevelDoneDialog::open(Scene& scene, const LevelId& level, const LevelRecord& shiftResult,
                                       bool isShortOfStar) {
    auto& dialog = openDialogAs<LevelDoneDialog>(scene, "levelDone");
    dialog.result = shiftResult;
    dialog.isShortOfStar = isShortOfStar;
    dialog.restMs = firstRestMs;
    // The marks must be there before `showScore`, which works out the bar from them.
    dialog.setMarks(StarScores::of(scene.engine(), level).thresholds);
    dialog.showScore();

    const bool isPassed = shiftResult.stars > 0;
    Sprite& header = dialog.child<Sprite>("header");
    header.setImage(isPassed ? "day_completed:score_dialog" : "day_try_again:score_dialog");
    popIn(header);
    dialog.child<Sprite>("deco").setImage(isPassed ? "deco_sunny:score_dialog" : "deco_rainy:score_dialog");
    if (!isPassed) pulse(dialog.child("replay"));
    for (const char* part : {"challenge_title", "challenge"}) dialog.child(part).visible = !level.isChallenge();

    // The ticking sound keeps its own beat, apart from the frames. It is silent while the count
    // rests, and stops for good once `hasCounted` is set.
    dialog.doEvery(tallyIntervalMs, [&dialog]() -> std::optional<double> {
        if (dialog.hasCounted) return {};
        if (dialog.restMs <= 0) dialog.engine().sound().playSample("tally:sound");
        return tallyIntervalMs;
    });
    return dialog;
}

void LevelDoneDialog::setMarks(const std::vector<int>& thresholds) {
    // A single threshold takes the middle place.
    const std::size_t first = thresholds.size() == 1 ? 1 : 0;
    // Goes through all three places, not just the thresholds, so that the parts of an unused place
    // are hidden. The full star is hidden everywhere, as it has yet to land.
    for (std::size_t place = 0; place < std::size(markFractions); ++place) {
        const std::string number = std::to_string(place + 1);
        const bool isUsed = place >= first && place < first + thresholds.size();
        for (const std::string& part : {number + "caret", number + "star_empty", "score" + number}) {
            child(part).visible = isUsed;
        }
        child(number + "star").visible = false;
        if (!isUsed) continue;
        marks.push_back({number, thresholds[place - first], markFractions[place]});
        child<Label>("score" + number).setText(engine().texts().toNumberString(marks.back().score));
    }
}

// The carets stand at fixed places whatever the thresholds are, so the bar is stretched between
// each pair. With thresholds of 100, 200 and 300, a score of 150 lies halfway between 0.15 and
// 0.5, at 0.325.
double LevelDoneDialog::barFraction(double score) const {
    Mark below;
    for (const Mark& mark : marks) {
        if (score < mark.score) {
            return math::lerp(math::inv_lerp(score, below.score, mark.score), below.fraction, mark.fraction);
        }
        below = mark;
    }
    // Above the top threshold the rest of the bar fills up to 1.15 times that score. With 300 on
    // top it is full at 345; 322.5 gives 0.925, and higher scores stay at 1.
    const double beyond = math::inv_lerp(score, below.score, below.score * fullBarFactor);
    return math::lerp(std::min(beyond, 1.0), below.fraction, 1);
}

void LevelDoneDialog::showScore() {
    child<Label>("score").setText(engine().texts().toNumberString(std::floor(shownScore)));
    child<ThresholdSprite>("bar").progress = barFraction(shownScore);
}

void LevelDoneDialog::tick(double ms) {
    Dialog::tick(ms);
    if (hasCounted || marks.empty()) return;
    restMs -= ms * speed;
    if (restMs > 0) return;

    // The stars in the result decide how many land, not the thresholds alone.
    const Mark* nextStar = starsLanded < std::min<int>(result.stars, marks.size()) ? &marks[starsLanded] : nullptr;
    // Never beyond the score reached, even if the next star's threshold is higher.
    const double stop = nextStar ? std::min(nextStar->score, result.score) : result.score;
    // The pace depends on the score, so that small and large scores take equally long to count,
    // apart from the rests.
    shownScore = std::min(stop, shownScore + result.score * ms * speed / countMs);
    showScore();
    if (shownScore < stop) return;
    // With no stars to land, a score of 0 comes here as soon as the first rest is over.
    if (!nextStar) return showRewards();
    // Each star sounds a little higher than the last: pitch 1, then 1.12, then 1.24. The increment
    // also moves the next tick on to the following mark.
    slamDown(child(nextStar->number + "star"), "star_reached:sound", "event_done_blast",
             1 + pitchPerStar * starsLanded++);
    restMs = starRestMs;
}

void LevelDoneDialog::showRewards() {
    // Ends the work of `tick`, so the rewards are set off only once.
    hasCounted = true;
    showMoney();
    double delayMs = 0;
    // On a challenge level `open` has hidden this part, so nothing is crossed out there.
    if (GameNode& challenge = child("challenge"); challenge.visible && !result.diamond) {
        // A missed challenge is crossed out, so that a "Well done!" above it does not read as if it were won.
        // The card in the shift showed it as won, so the cross says why.
        GameNode* why = isShortOfStar ? &child("challenge_star") : nullptr;
        // The delay is raised before it is used, so the cross comes after 350 ms and a mouse that
        // was found after 700 ms.
        after(delayMs += rewardStepMs, [&challenge, why] {
            Sprite& missed = challenge.addSprite("cross_mark:game", missedMarkOffset, anchors::center);
            popIn(missed);
            challenge.engine().sound().playSample("refuse:sound");
            if (!why) return;
            why->visible = true;
            popIn(*why);
        });
    }
    // Only what was won takes up a step. The diamond and the cross exclude each other, so there
    // are at most two steps.
    for (const auto& [part, isWon] : {std::pair{"challenge", result.diamond}, {"mouse", result.guineaPig}}) {
        if (!isWon) continue;
        after(delayMs += rewardStepMs, [&reward = child<Sprite>(part)] {
            reward.frame = 0;
            slamDown(reward, "event_item_complete:sound", "minigame_good");
        });
    }
}

void LevelDoneDialog::showMoney() {
    GameNode& plate = child("money_sprite");
    plate.visible = true;
    popIn(plate);
    const int money = Progress::moneyFor(result);
    // Without earnings the plate still appears, but its label is left alone and no coin sounds.
    if (money == 0) return;
    child<Label>("money").setText(
        engine().texts().format("SHOPPING_MONEY_FMT", {engine().texts().toNumberString(money)}));
    engine().sound().playSample("coin1:sound");
}

bool LevelDoneDialog::onClick() {
    // Stays in force for the rest of the count, as nothing here sets it back.
    speed = hurriedSpeed;
    return true;
}

bool LevelDoneDialog::handleCommand(std::string_view command, GameNode&) {
    close();
    // Any command other than a replay means to continue. The dialog is closed first, since both
    // callbacks may open another dialog or change the scene.
    command == "replay" ? onReplay() : onContinue();
    return true;
}

}  // namespace cw
