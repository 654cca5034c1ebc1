/*
 * Makes one random choice per call: a tap, a drag, a pause or a new window size. All choices come
 * from the monkey's own generator, so the order of the draws matters for repeating a run.
 */
#include "playtest/players/Monkey.h"

#include "engine/scenes/SceneManager.h"
#include "game/Game.h"
#include "platform/Window.h"
#include "playtest/Hand.h"

namespace cw::playtest {
namespace {

enum class Whim { Tap, Drag, Pause, Resize };

// In the order of Whim, whose values serve as indexes. They add up to 100, so a tap has a chance
// of 60 percent.
constexpr std::array whimWeights{60.0, 25.0, 13.0, 2.0};
constexpr double aimedShare = 0.6;
constexpr double longestPauseMs = 2000;

std::vector<GameNode*> clickableNodes(Game& game) {
    Scene* scene = game.scenes().current();
    if (!scene) return {};
    std::vector<GameNode*> nodes = scene->subtree();
    std::erase_if(nodes, [](const GameNode* node) { return !node->clickable || !node->isShown(); });
    return nodes;
}

}  // namespace

void Monkey::act(Game& game, Hand& hand) {
    switch (static_cast<Whim>(random.weightedIndex(whimWeights))) {
        case Whim::Tap:
            return hand.tap(pickPoint(game));
        case Whim::Drag:
            // Each point is picked separately, so a drag can start on a button and end anywhere.
            // Braces fix the order of the three picks.
            return hand.dragAlong({pickPoint(game), pickPoint(game), pickPoint(game)});
        case Whim::Pause:
            return hand.wait(random.fraction(0, longestPauseMs));
        case Whim::Resize:
            return resizeWindow(game);
    }
}

Vec2 Monkey::pickPoint(Game& game) {
    Rect area{0, 0, game.getUnitWidth(), game.getUnitHeight()};
    if (random() < aimedShare) {
        // With nothing to click, the area stays the whole screen.
        if (const auto nodes = clickableNodes(game); !nodes.empty()) area = random.pick(nodes)->screenBounds();
    }
    return {random.fraction(area.x, area.right()), random.fraction(area.y, area.bottom())};
}

void Monkey::resizeWindow(Game& game) {
    const int width = static_cast<int>(random(320, 2000));
    const int height = static_cast<int>(random(240, 1200));
    game.window().resize(width, height);
}

}  // namespace cw::playtest
