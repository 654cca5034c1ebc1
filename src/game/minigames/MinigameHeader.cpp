/*
 * Draws the state of a PlayClock and the patient's particulars into the named parts of the
 * container's gui. resetTime lays out the heart marks and the seconds label for a new clock, and
 * showTime then moves the fill, empties marks and runs the countdown. At the end of a play
 * showResult settles the marks, and nudgeResult can make the full ones jump again. The marks and
 * the label are held by handles, which are tested before use because their nodes may have gone.
 */
#include "game/minigames/MinigameHeader.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/Curves.h"
#include "engine/Engine.h"
#include "engine/sound/SoundManager.h"
#include "engine/text/Label.h"
#include "engine/text/Texts.h"
#include "game/characters/Patient.h"
#include "game/characters/rig/Portrait.h"
#include "game/minigames/PlayClock.h"

namespace cw {
namespace {

constexpr int fullHeart = 0;
constexpr int emptyHeart = 1;
/// The colour of the time bar ends this far inside its picture.
constexpr double barInset = 6;
constexpr double markScale = 1.15;
constexpr Vec2 portraitSize{165, 182};
constexpr double healthScale = 0.62;
constexpr double healthSpacing = 37;
constexpr Color calmTime = Color::hex(0x7fdc6a);
constexpr Color shortTime = Color::hex(0xffb347);
constexpr Color lastTime = Color::hex(0xff6b6b);
/// A play's last seconds are counted out on the time bar, so that its end comes as no surprise.
constexpr double countdownMs = 3000;
constexpr double secondsScale = 1.5;

}  // namespace

void MinigameHeader::showGoal(std::string_view textId) {
    auto& goal = parts.child<Label>("goal");
    goal.visible = !textId.empty();
    if (goal.visible) goal.setTextId(textId);
}

void MinigameHeader::showPerson(std::string_view look, const std::string& displayName) {
    auto& portrait = parts.child("portrait").add<Portrait>({{"look", look}, {"anchor", "top"}});
    portrait.setSize(portraitSize);
    portrait.layoutTree();
    parts.child<Label>("name").setText(displayName);
}

void MinigameHeader::showPatient(const Patient& patient) {
    showPerson(patient.base(), patient.displayName);
    Texts& texts = parts.engine().texts();
    parts.child<Label>("age").setText(texts.format("MINIGAME_AGE_FMT", {patient.age}));
    for (int i = 0; i < patient.hearts.count; ++i) {
        parts.child("health").addSprite("heart:game", {i * healthSpacing + 10, 0}, anchors::left).setScale(healthScale);
    }
}

void MinigameHeader::resetTime(const PlayClock& clock) {
    // The list is emptied as it is walked, so the new marks start again from index 0.
    for (const auto& mark : std::exchange(marks, {})) {
        if (mark) mark->remove();
    }
    GameNode& bar = parts.child("timebar");
    bar.visible = clock.heartCount() > 0;
    for (int i = 0; i < clock.heartCount(); ++i) {
        // A mark sits where the end of the fill will be when its heart is lost. On a bar 612 wide
        // with times of 60, 40 and 20 seconds, the marks stand at 6, 206 and 406, and the
        // shrinking fill reaches the one at 406 first. This holds as long as the bar and its fill
        // have the same width and left edge.
        const double x = math::lerp(clock.progressOfHeart(i), bar.size().x - barInset, barInset);
        Sprite& mark = bar.addSprite("heart:game", {x, bar.size().y / 2}, anchors::center);
        mark.setScale(markScale);
        marks.emplace_back(mark);
    }
    if (seconds) seconds->remove();
    // The new label is given no text, so the first number of the next countdown counts as a change
    // in countDown and pops.
    seconds =
        bar.add<Label>({{"name", "seconds_left"}, {"setup", "outline50"}, {"anchor", "center"}, {"visible", false}});
    seconds->setScale(secondsScale);
    seconds->letters.color = colors::white;
    seconds->outline.color = Color::hex(0xc0392b);
    showTime(clock);
}

void MinigameHeader::showTime(const PlayClock& clock) {
    GameNode& fill = parts.child("timebar_fill");
    const double fillEnd = math::lerp(clock.progress(), fill.size().x - barInset, barInset);
    fill.clipRect = Rect{0, 0, fillEnd, fill.size().y};
    const int left = clock.heartsLeft();
    // With three hearts the colour is calm at 3, short at 2 and last at 1 or 0. A clock with a
    // single heart stays calm until that heart is lost, and one without a limit stays calm
    // throughout.
    fill.color = left == clock.heartCount() ? calmTime : left > 1 ? shortTime : lastTime;
    loseHeartsBeyond(left);
    countDown(clock, fillEnd);
}

void MinigameHeader::countDown(const PlayClock& clock, double fillEnd) {
    if (!seconds) return;
    const std::optional<double> msLeft = clock.msLeft();
    const bool isShown = msLeft && *msLeft > 0 && *msLeft <= countdownMs;
    seconds->visible = isShown;
    if (!isShown) return;
    // Rounded up, so 2001 ms shows 3, 2000 ms shows 2, and 1 ms still shows 1.
    const std::string number = std::to_string(static_cast<int>(std::ceil(*msLeft / 1000)));
    // Set before the early return below, since the label must follow the fill on calls where the
    // number stays the same.
    seconds->position = {fillEnd, parts.child("timebar").size().y / 2};
    if (seconds->text() == number) return;
    seconds->setText(number);
    // Drops what is left of the previous pop, so that two animations do not pull at the scale
    // together.
    seconds->removeAllModifiers();
    seconds->animate(
        {{.scale = 1.4 * secondsScale, .duration = 90, .ease = Ease::Out}, {.scale = secondsScale, .duration = 220}});
    parts.engine().sound().playSample("time_low:sound");
}

// `count` must not be negative, as it becomes an unsigned index. With three marks and a count of
// 1, the marks 1 and 2 are emptied.
void MinigameHeader::loseHeartsBeyond(int count) {
    for (std::size_t i = count; i < marks.size(); ++i) {
        // The exchange empties the mark and tells whether it was empty before, so repeated calls
        // animate a loss just once.
        if (!marks[i] || std::exchange(marks[i]->frame, emptyHeart) == emptyHeart) continue;
        marks[i]->animate({{.scale = 1.6, .duration = 80}, {.scale = 0.85, .duration = 200, .ease = Ease::Out}});
        if (count == 1) parts.engine().sound().playSample("time_low:sound");
    }
}

void MinigameHeader::showResult(int heartsWon) {
    if (seconds) seconds->visible = false;
    loseHeartsBeyond(heartsWon);
    for (std::size_t i = 0; i < marks.size(); ++i) {
        if (!marks[i] || marks[i]->frame != fullHeart) continue;
        // The beats run along the row: the third mark starts 140 ms after the first.
        marks[i]->animate({{.delay = 70.0 * i, .scale = 1.9, .duration = 120, .ease = Ease::Out},
                           {.scale = 1.4, .duration = 160, .ease = Ease::InOut}});
    }
}

void MinigameHeader::nudgeResult() {
    for (const auto& mark : marks) {
        if (!mark || mark->frame != fullHeart) continue;
        // This also ends a beat from showResult that is still waiting or running. Both come to
        // rest at a scale of 1.4.
        mark->removeAllModifiers();
        mark->animate({{.scale = 1.6, .duration = 80, .ease = Ease::Out}, {.scale = 1.4, .duration = 120}});
    }
}

void MinigameHeader::flashPenalty() {
    parts.child("timebar").animate({{.blinkColor = BlinkColor{colors::white, lastTime, {.fade = 90, .loops = 2}}}});
}

// Gives null for an index out of range and for a mark whose sprite has gone. resetTime removes the
// sprites, so the pointer should not be kept across it.
Sprite* MinigameHeader::getHeart(int index) const {
    return index >= 0 && index < static_cast<int>(marks.size()) ? marks[index].get() : nullptr;
}

}  // namespace cw
