/*
 * Fills shelves with boxes of medicine, one of which may be the right one, and judges each click.
 * `onShow` picks the medicine, shows it on the prescription and deals the boxes onto shuffled
 * places, the right box first. Clicks go through `onButtonClick` to a win, a tutorial hint or a
 * time penalty. In the tutorial the boxes stay disabled until `onResidentClick` ends the
 * introduction. Late in the countdown `onTick` makes the right box glow.
 */
#include "game/minigames/games/SearchMeds.h"

#include <algorithm>
#include <numeric>

#include "core/ClassInfo.h"
#include "engine/Engine.h"
#include "engine/nodes/Button.h"
#include "game/minigames/Minigame.h"

namespace cw {
namespace {

constexpr int columns = 5;
constexpr int bottomRow = 2;
/// The prescription takes the first columns of the bottom row.
constexpr int prescriptionColumns = 2;
constexpr Vec2 firstPlace{153, 135};
constexpr Vec2 placeSpacing{320, 339};
// Half a column to the right, so an extra box shows in the gap between two neighbours.
constexpr Vec2 extraOffset{160, -23.73};
// Boxes are clipped above these heights, one for each row.
constexpr double rowTops[] = {-5, 354, 692};
constexpr Color extraTint = Color::hex(0xaaaacc);
constexpr Vec2 prescriptionPosition{280.52, 904.13};
constexpr double glowFromProgress = 0.8;

constexpr int tutorialPlace = 8;
constexpr double tutorialHintDelayMs = 4000;
constexpr Vec2 messageByPrescription{653.58, 761.21};
constexpr Vec2 messageByShelves{1200.88, 487.36};
enum TutorialStep { Introduction = 1, Search, Closing };

// An extra box stands to the right of its place, so the last column and the last place get none.
// With 13 places, these are 5, 10 and 13.
bool hasGapBeside(int place, int lastPlace) {
    return place % columns != 0 && place != lastPlace;
}

}  // namespace

SearchMeds::Props SearchMeds::Props::fromTable(const Table& table) {
    return {fieldOf<std::vector<std::string>>(table, "box")};
}

void SearchMeds::describe(ClassInfo<SearchMeds>& info) {
    info.field("numPlaces", &SearchMeds::numPlaces);
    info.field("penaltyTime", &SearchMeds::penaltyTime);
    info.field("extra", &SearchMeds::extra);
    info.field("minDecoys", &SearchMeds::minDecoys);
    info.field("maxDecoys", &SearchMeds::maxDecoys);
    info.field("props", &SearchMeds::props);
    info.field("unwinnable", &SearchMeds::unwinnable);
}

void SearchMeds::onShow() {
    require(!props.box.empty(), "There is no medicine to search for");
    minigame().setBackground("meds_background");
    Random& random = engine().random;
    const int numDecoys = static_cast<int>(random(minDecoys, maxDecoys));
    toFind = unwinnable ? props.box.front() : random.pick(props.box);
    toFindBox = addSprite(imageOf("meds_" + toFind + "_ref"), prescriptionPosition, anchors::center);
    keepInView(*toFindBox);

    std::vector<int> places = shuffledPlaces();
    // The number drawn includes the right box. At least one box is placed, and no more than there
    // are places, so `numPlaces` must be 1 or more.
    places.resize(std::clamp<int>(numDecoys, 1, places.size()));
    for (const int place : places) {
        // `correctBox` is still null on the first pass only, so the first place in the list gets
        // the right box. In an unwinnable search it stays null and all boxes are wrong.
        const bool isRight = !unwinnable && !correctBox;
        Button& box = createDecoy(isRight ? toFind : drawWrongMedicine(), place, false);
        if (isRight) correctBox = box;
        if (extra && hasGapBeside(place, numPlaces)) createDecoy(drawWrongMedicine(), place, true);
    }
    enableBoxes(!isTutorialStep(Introduction));
}

std::vector<int> SearchMeds::shuffledPlaces() const {
    std::vector<int> places(numPlaces);
    std::iota(places.begin(), places.end(), 1);
    // The fixed place is taken out before the shuffle and then written over the first entry. It
    // thus occurs once and gets the right box, while the place it overwrites stays empty.
    if (minigame().tutorialActive) std::erase(places, tutorialPlace);
    engine().random.shuffle(places);
    if (minigame().tutorialActive) places.front() = tutorialPlace;
    return places;
}

std::string SearchMeds::drawWrongMedicine() const {
    std::vector<std::string> others = props.box;
    std::erase(others, toFind);
    // With a single kind of medicine there is nothing else to draw, so the wanted one is returned.
    return others.empty() ? toFind : engine().random.pick(others);
}

Button& SearchMeds::createDecoy(const std::string& medicine, int place, bool isExtra) {
    const int row = std::min((place - 1) / columns, bottomRow);
    // The bottom row starts two columns in. Place 8 is row 1, column 2, at (793, 474); place 11 is
    // row 2, column 2, at (793, 813).
    const int column = (place - 1) % columns + (row == bottomRow ? prescriptionColumns : 0);
    auto& box = add<Button>({{"image", imageOf("meds_" + medicine)}, {"anchor", "center"}, {"mobileFlash", false}});
    box.position = firstPlace + Vec2{placeSpacing.x * column, placeSpacing.y * row};
    box.clipRect = Rect{-999, rowTops[row], 9999, 9999};
    box.handlers.onClick = [this, &box] { onButtonClick(box); };
    if (isExtra) {
        box.position += extraOffset;
        box.color = extraTint;
        // Behind the other boxes, so that it does not cover the regular ones beside it.
        box.sendToBack();
    }
    keepInView(box);
    decoys.emplace_back(box);
    return box;
}

void SearchMeds::enableBoxes(bool isEnabled) {
    for (const Handle<Button>& box : decoys) box->enabled = isEnabled;
}

void SearchMeds::onStart() {
    if (!isTutorialStep(Introduction)) return;
    tellAndWait(1, -3, messageByPrescription);
    placeArrow(1, *toFindBox, {0, 80});
}

void SearchMeds::onButtonClick(Button& box) {
    if (!hasStarted() || minigame().finished()) return;
    // The box itself is compared, not the name of its medicine.
    if (&box == correctBox.get()) return takeRightBox();
    if (minigame().tutorialActive) return tell(4, -3);
    minigame().addPenalty(penaltyTime);
}

void SearchMeds::takeRightBox() {
    if (minigame().tutorialActive) {
        removeArrow(2);
        tellAndWait(3, -4);
        minigame().tutorialState = Closing;
    }
    playSample("pills:sound");
    minigame().scoreEffect(*correctBox, 3);
    minigame().gameWon();

    if (glow) glow->remove();
    // Without this the shelf's clipping would cut the box off as it jumps up and away.
    correctBox->clipRect.reset();
    correctBox->bringToFront();
    correctBox->animate({{.alpha = 0, .jump = Jump{*this, {1500, -100}}, .duration = 500, .remove = true}});
}

void SearchMeds::onTick(double) {
    // `glow` doubles as the mark that the effect has begun, so it is made once. An unwinnable
    // search has no right box and never glows.
    if (glow || !correctBox || minigame().finished() || minigame().timerProgress() <= glowFromProgress) return;
    glow = addSprite(correctBox->imageId(), correctBox->position, anchors::center);
    glow->blend = Blend::Additive;
    glow->alpha = 0;
    glow->moveInFrontOf(*correctBox);
    glow->animate({{.blink = Blink{.startAlpha = 0, .endAlpha = 0.5, .timing = {.fade = 200}}, .ease = Ease::InOut}});
}

void SearchMeds::onResidentClick() {
    if (isTutorialStep(Closing)) return minigame().onTutorialFinished();
    if (!isTutorialStep(Introduction)) return;
    removeArrow(1);
    tell(2, -2, messageByShelves);
    minigame().tutorialState = Search;
    enableBoxes(true);
    after(tutorialHintDelayMs, [this] {
        // The box may have been found during the delay, so the step is checked again before the
        // arrow appears.
        if (correctBox && isTutorialStep(Search)) placeArrow(2, *correctBox, {0, 40});
    });
}

void SearchMeds::onFinish() {
    // A click on a box may now answer the closing message.
    for (const Handle<Button>& box : decoys) box->clickable = false;
}

}  // namespace cw
