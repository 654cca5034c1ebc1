#include "game/level/StoryMode.h"

#include "core/Convert.h"
#include "core/Curves.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"

namespace cw {
namespace {

constexpr Color barColor = Color::hex(0x1f1624);
constexpr double promptFadeMs = 300;
constexpr double skipMargin = 50;
constexpr double skipFadeMs = 400;
/// Without the bars, as in an interlude, the room's own controls line the bottom edge (the shift's tray among them),
/// so the prompt stands this far above where the bottom bar would be.
constexpr double promptRiseWithoutBars = 150;

void fade(GameNode& node, double alpha, double ms, double delayMs = 0) {
    node.cancelAnimation("fade");
    node.animate("fade", {{.delay = delayMs, .alpha = alpha, .duration = ms}});
}

}  // namespace

void StoryMode::init(const Table& desc) {
    GameNode::init(desc);
    const Value& blueprints = engine().globals["blueprints"];
    prompt = newChild(blueprints["click_to_continue"].table());
    skipButton = newChild(blueprints["skip_story"].table());
    skipButton->clickable = false;
    skipButton->handlers.onClick = [this] { onSkip(); };
}

void StoryMode::start(bool barsAnimated, bool showBars) {
    active = true;
    skipButton->clickable = true;
    fade(*skipButton, 1, skipFadeMs);
    moveBars(showBars ? 1 : 0, barsAnimated);
}

void StoryMode::end(bool barsAnimated) {
    active = false;
    skipButton->clickable = false;
    fade(*skipButton, 0, skipFadeMs);
    moveBars(0, barsAnimated);
}

void StoryMode::moveBars(double shown, bool animated) {
    barsWanted = shown;
    placePrompt();
    cancelAnimation("bars");
    if (!animated) {
        barsShown = shown;
        return;
    }
    animate("bars", {{.tween = [this, from = barsShown, shown](double f) { barsShown = math::lerp(f, from, shown); },
                      .duration = fieldOf<double>(engine().globals, "storyBarsDuration"),
                      .ease = Ease::InOut}});
}

void StoryMode::showClickToContinue(double delayMs) {
    waitingForClick = true;
    prompt->alpha = 0;
    fade(*prompt, 1, promptFadeMs, delayMs);
}

void StoryMode::hideClickToContinue() {
    if (std::exchange(waitingForClick, false)) fade(*prompt, 0, promptFadeMs / 2);
}

void StoryMode::layout() {
    const Vec2 screen = engine().unitSize();
    placePrompt();
    skipButton->position = {screen.x - skipMargin, screen.y - barHeight / 2};
}

void StoryMode::placePrompt() {
    const Vec2 screen = engine().unitSize();
    const double rise = barsWanted > 0 ? 0 : promptRiseWithoutBars;
    prompt->position = {screen.x / 2, screen.y - barHeight / 2 - rise};
}

void StoryMode::draw(Canvas& canvas) const {
    if (barsShown <= 0) return;
    const Vec2 screen = engine().unitSize();
    const double height = barHeight * barsShown;
    canvas.fill({0, 0, screen.x, height}, barColor);
    canvas.fill({0, screen.y - height, screen.x, height}, barColor);
}

}  // namespace cw
