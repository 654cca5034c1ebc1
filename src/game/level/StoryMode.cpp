/*
 * Frames a story: letterbox bars, a prompt that waits for a click, and a skip button. Starting or
 * ending sets a target for the bars; the drawn height eases towards it, while the prompt's
 * placement follows the target at once. With bars wanted, the prompt rests at its home. Without
 * them it is moved off what it would hide, when it appears, on layout and then at intervals while
 * it waits. The children come from init, so that has to run before anything else here.
 */
#include "game/level/StoryMode.h"

#include "game/level/ClearView.h"

#include <algorithm>
#include <cmath>

#include "core/Convert.h"
#include "core/Curves.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "game/Game.h"
#include "game/characters/Character.h"
#include "game/level/BaseLevel.h"
#include "game/level/ClearView.h"
#include "game/level/Tray.h"
#include "game/objects/BalloonDialog.h"

namespace cw {
namespace {

constexpr Color barColor = Color::hex(0x1f1624);
constexpr double promptFadeMs = 300;
// From the right edge of the screen to the button's position.
constexpr double skipMargin = 50;
constexpr double skipFadeMs = 400;
/// The prompt's places apart along the foot of the screen.
constexpr double promptStep = 40;
constexpr double promptMargin = 20;
constexpr double promptGap = 24;
/// How often a prompt that is waited on looks again at what it may be hiding.
constexpr double reclearMs = 300;

void fade(GameNode& node, double alpha, double ms, double delayMs = 0) {
    // Dropping the earlier fade leaves one per node, so a quick show and hide ends as the last
    // call wants.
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
    // The lambda reads `onSkip` at the click, so the handler may be set or changed after init.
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
    // Set before placePrompt, which reads it to choose between the home and a clear spot.
    barsWanted = shown;
    placePrompt();
    // Needed without animation too: a tween still running would write over `barsShown` on its next
    // step.
    cancelAnimation("bars");
    if (!animated) {
        barsShown = shown;
        return;
    }
    // Starts from the height now shown, so bars turned back at 0.4 run from 0.4 to 0 without a
    // jump.
    animate("bars", {{.tween = [this, from = barsShown, shown](double f) { barsShown = math::lerp(f, from, shown); },
                      .duration = fieldOf<double>(engine().globals, "storyBarsDuration"),
                      .ease = Ease::InOut}});
}

void StoryMode::showClickToContinue(double delayMs) {
    // The flag comes before placePrompt, which looks for a clear spot only while a click is
    // awaited.
    waitingForClick = true;
    prompt->alpha = 0;
    fade(*prompt, 1, promptFadeMs, delayMs);
    placePrompt();
}

void StoryMode::hideClickToContinue() {
    // The exchange makes a repeated call do nothing, so a fade under way is not begun again.
    if (std::exchange(waitingForClick, false)) fade(*prompt, 0, promptFadeMs / 2);
}

void StoryMode::layout() {
    const Vec2 screen = engine().unitSize();
    placePrompt();
    skipButton->position = {screen.x - skipMargin, screen.y - barHeight / 2};
}

void StoryMode::tick(double ms) {
    GameNode::tick(ms);
    // The order counts: time adds up only while the prompt waits without bars, since the earlier
    // tests end the condition first.
    if (!waitingForClick || barsWanted > 0 || (sinceClearing += ms) < reclearMs) return;
    sinceClearing = 0;
    clearPrompt();
}

Vec2 StoryMode::promptHome() const {
    const Vec2 screen = engine().unitSize();
    return {screen.x / 2, screen.y - barHeight / 2};
}

// Starts again from home, so a prompt that had slid aside returns if its home has become free.
void StoryMode::placePrompt() {
    prompt->position = promptHome();
    sinceClearing = 0;
    if (waitingForClick && barsWanted <= 0) clearPrompt();
}

void StoryMode::clearPrompt() {
    BaseLevel* level = Game::of(*this).level();
    if (!level) return;
    using namespace clearView;
    // While the line waits the room takes no taps: it keeps clear of what the player will reach for next.
    std::vector<Sight> kept = clearView::neededOnScreen(*level, registers | hints | makers | badges);
    level->forEachDescendant<Character>([&](const Character& person) {
        if (person.isShown()) kept.push_back({level->screenBoundsOf(person.faceBounds())});
    });
    level->forEachDescendant<BalloonDialog>([&](const BalloonDialog& line) {
        if (!line.isHiding()) kept.push_back({line.bodyOnScreen()});
    });
    // The trays are looked for among this node's siblings, and their parts count one by one, not
    // the bar as a whole.
    for (const GameNode* node : parent()->children()) {
        const auto* tray = dynamic_cast<const Tray*>(node);
        if (!tray || !tray->isOnShow()) continue;
        for (const GameNode* part : tray->children()) kept.push_back({part->screenBounds()});
    }
    // A button that is still fading out counts as well.
    if (skipButton->alpha > 0) kept.push_back({skipButton->screenBounds()});

    // With a little room round it, so that it never stands right against what it keeps clear of.
    const Rect shown = prompt->screenBounds().grown(promptGap);
    // Moves the measured box instead of the prompt, so `prompt->position` must stay as it is until
    // the search is over.
    const auto hiddenAt = [&](Vec2 place) {
        const Rect box = shown.moved(place - prompt->position);
        return clearView::hiddenBy(box, kept);
    };
    const double hiddenHere = hiddenAt(prompt->position);
    // A spot that hides nothing is kept even away from home, so the regular look does not send the
    // prompt back and forth.
    if (hiddenHere <= 0) return;

    struct Spot {
        Vec2 place;
        double hidden;
    };
    std::vector<Spot> spots;
    const Vec2 home = promptHome();
    // With home.x at 640 and a grown box 240 wide, the reach is 640 - 20 - 120 = 500, so the last
    // step aside is 480. A box too wide for the screen gives a negative reach and no spots at all.
    const double reach = home.x - promptMargin - shown.width / 2;
    for (double aside = 0; aside <= reach; aside += promptStep) {
        for (const double x : {home.x - aside, home.x + aside}) spots.push_back({{x, home.y}, hiddenAt({x, home.y})});
    }
    // It moves only to hide less by a whole unit of area, so that rounding never decides and it never wavers; and of
    // the places that hide as little, to the nearest to its own.
    const auto least = std::ranges::min_element(spots, {}, &Spot::hidden);
    // With 50 hidden here, a least of 49.5 leaves the prompt alone, and 49 moves it.
    if (least == spots.end() || least->hidden + 1 > hiddenHere) return;
    // Spots hiding a whole unit more than the least drop out as infinitely far. Of two equally
    // near, the left one wins, as it was listed first.
    const auto nearest = std::ranges::min_element(spots, {}, [&](const Spot& spot) {
        return spot.hidden < least->hidden + 1 ? math::distance(spot.place, home) : INFINITY;
    });
    prompt->position = nearest->place;
}

void StoryMode::draw(Canvas& canvas) const {
    if (barsShown <= 0) return;
    const Vec2 screen = engine().unitSize();
    // At 0.5 each bar is 55 units high, measured from its own edge of the screen.
    const double height = barHeight * barsShown;
    canvas.fill({0, 0, screen.x, height}, barColor);
    canvas.fill({0, screen.y - height, screen.x, height}, barColor);
}

}  // namespace cw
