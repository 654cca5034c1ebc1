/*
 * Paints cream along the finger's path and scores a patch once its paint coverage reaches the
 * limit. Every touch goes through spreadTo, which moves the remembered finger point, leaves dabs
 * along the stroke and paints the same stroke on the patches not yet covered. The dabs are
 * decoration; progress and score depend on the paint surfaces alone. Each tick runs down the sound
 * timer, then hands the progress to the boss battle or lets it move the tutorial on.
 */
#include "game/minigames/games/ApplyCream.h"

#include "core/ClassInfo.h"
#include "core/Curves.h"
#include "engine/Engine.h"
#include "engine/nodes/PaintSurface.h"
#include "game/minigames/CheckMarks.h"
#include "game/minigames/Minigame.h"
#include "game/minigames/boss/BossLines.h"

namespace cw {
namespace {

/// From here on a shape fills itself, so that nobody has to hunt for the last specks.
constexpr double enoughCoverage = 0.94;
// The tutorial limits are compared with the average over all shapes. With four shapes, 0.8 takes
// three covered ones and a fifth of the last.
constexpr double firstCream = 0.01;
constexpr double nearlyDone = 0.8;
constexpr double soundIntervalMs = 500;

constexpr Vec2 messagePosition{1112.21, 398.14};
enum TutorialStep { Introduction = 1, FirstStroke, KeepGoing, NearlyDone, Closing };
constexpr int tutorialExpressions[] = {-2, -1, -3, -1, -4};

}  // namespace

ApplyCream::ShapeDesc ApplyCream::ShapeDesc::fromTable(const Table& table) {
    return {.image = fieldOf<std::string>(table, "image"),
            .position = makePoint(table),
            .flipHorizontal = fieldOf<bool>(table, "flipHorizontal"),
            .flipVertical = fieldOf<bool>(table, "flipVertical")};
}

void ApplyCream::describe(ClassInfo<ApplyCream>& info) {
    info.field("interpolateStepDistance", &ApplyCream::interpolateStepDistance);
    info.field("creampiesDistance", &ApplyCream::creampiesDistance);
    info.field("checkDistance", &ApplyCream::checkDistance);
    info.field("border", &ApplyCream::border);
    info.field("clipBorder", &ApplyCream::clipBorder);
    info.field("endScale", &ApplyCream::endScale);
    info.field("skin", &ApplyCream::skin);
    info.field("creamImage", &ApplyCream::creamImage);
    info.field("checkmarks", &ApplyCream::checkmarks);
    info.field("shapes", &ApplyCream::shapeDescs);
}

// A completed shape counts as 1 whatever its surface reports, so one completed and one half
// painted shape give 0.75. Without shapes the result is 0, not a division by zero.
double ApplyCream::progress() const {
    double sum = 0;
    for (const Shape& shape : patches) sum += shape.isCovered ? 1 : shape.cream->coverage();
    return patches.empty() ? 0 : sum / patches.size();
}

void ApplyCream::onShow() {
    minigame().setBackground(skin.forTone(minigame().skinTone()));
    for (const ShapeDesc& desc : shapeDescs) addShape(desc);
    dabs = add<GameNode>();
}

void ApplyCream::addShape(const ShapeDesc& desc) {
    Sprite& sprite = addSprite(imageOf(desc.image), desc.position);
    auto& cream = add<PaintSurface>({{"image", imageOf(desc.image + "#" + creamImage)}});
    cream.position = desc.position;
    // Sprite and cream must be flipped alike, or the cream would not match the outline of the
    // patch under it.
    cream.flipHorizontal = sprite.flipHorizontal = desc.flipHorizontal;
    cream.flipVertical = sprite.flipVertical = desc.flipVertical;
    patches.push_back({sprite, cream});
}

void ApplyCream::onStart() {
    minigame().goal = patches.size();
    if (isTutorialStep(Introduction)) enterTutorialStep(Introduction);
}

// The finger is set first, so this stroke has no length: spreadTo paints a single spot, and
// leaveDabs takes no steps, which is why the first dab is added here.
void ApplyCream::onTouchBegin(Vec2 at) {
    finger = at;
    addDab(at);
    spreadTo(at);
}

void ApplyCream::onTouchMove(Vec2 at) {
    if (!minigame().finished() && at != finger) spreadTo(at);
}

void ApplyCream::spreadTo(Vec2 to) {
    // The end of this stroke becomes the start of the next, so quick movements leave no gaps in
    // the paint.
    const Vec2 from = std::exchange(finger, to);
    leaveDabs(from, to);
    onCreamage();
    for (Shape& shape : patches) {
        if (shape.isCovered) continue;
        shape.cream->paint(toGlobal(from), toGlobal(to), brushRadius());
        if (shape.cream->coverage() >= enoughCoverage) completeShape(shape);
    }
}

void ApplyCream::leaveDabs(Vec2 from, Vec2 to) {
    // Rounding up keeps each step within the step length and still ends exactly at the finger: a
    // stroke of 10.5 with step length 1 is cut into 11 steps.
    const int steps = static_cast<int>(std::ceil(math::distance(from, to) / interpolateStepDistance));
    for (int i = 1; i <= steps; ++i) {
        const Vec2 point = math::lerp(static_cast<double>(i) / steps, from, to);
        if (math::distance(point, lastDab) >= creampiesDistance) addDab(point);
    }
}

void ApplyCream::addDab(Vec2 at) {
    // Remembered even when the point lies in the margin and gets no dab, so that the spacing
    // carries on there.
    lastDab = at;
    if (!localBounds().grown(-clipBorder).contains(at)) return;
    Sprite& dab = dabs->addSprite(imageOf(creamImage), at, anchors::center);
    dab.rotation = engine().decorationRandom(2 * pi);
    dab.setScale(0.6 * endScale);
    dab.animate({{.scale = endScale, .duration = 120, .ease = Ease::Out},
                 {.alpha = 0, .duration = 300, .ease = Ease::In, .remove = true}});
}

void ApplyCream::completeShape(Shape& shape) {
    shape.isCovered = true;
    const Rect area = shape.sprite->bounds();
    // A stroke without length, as wide as the patch's diagonal, reaches every corner: a patch of
    // 300 by 400 gets radius 500, and its corners are 250 from the centre.
    shape.cream->paint(toGlobal(area.center()), toGlobal(area.center()), math::magnitude(area.size()));
    if (checkmarks) popCheckMark(*this, area.center());
    minigame().scoreEffect(area.center(), 2);
    minigame().incMinigameScore();
}

void ApplyCream::onCreamage() {
    if (soundTimer > 0) return;
    playSample("applying_cream:sound", {.pitch = engine().decorationRandom.fraction(0.8, 1.2)});
    soundTimer = soundIntervalMs;
}

void ApplyCream::onTick(double ms) {
    if (soundTimer > 0) soundTimer -= ms;
    boss ? followBossProgress(*this, progress()) : advanceTutorial();
}

void ApplyCream::advanceTutorial() {
    // At most one step is taken per tick, so a sudden jump in progress still passes through the
    // steps in order.
    if (isTutorialStep(FirstStroke) && progress() >= firstCream) {
        removeArrow(1);
        enterTutorialStep(KeepGoing);
    } else if (isTutorialStep(KeepGoing) && progress() >= nearlyDone) {
        enterTutorialStep(NearlyDone);
    } else if (isTutorialStep(NearlyDone) && minigame().finished()) {
        enterTutorialStep(Closing);
    }
}

void ApplyCream::enterTutorialStep(int step) {
    using enum Minigame::Answer;
    minigame().tutorialState = step;
    const Minigame::Answer button = step == Introduction ? Yes : step == Closing ? Ok : None;
    // Steps count from 1 and the table from 0, so Closing, step 5, takes the last entry.
    minigame().showResidentMessage(tutorialId(step), tutorialExpressions[step - 1], button, messagePosition);
}

void ApplyCream::onResidentClick() {
    if (isTutorialStep(Closing)) return minigame().onTutorialFinished();
    if (!isTutorialStep(Introduction)) return;
    enterTutorialStep(FirstStroke);
    placeArrow(1, *patches.front().sprite, {-210, 520});
}

}  // namespace cw
