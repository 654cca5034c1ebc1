#include "playtest/players/GesturePlayer.h"

#include "engine/scenes/SceneManager.h"
#include "game/Game.h"
#include "game/gestures/Gestures.h"
#include "playtest/Hand.h"
#include "playtest/players/Perception.h"

namespace cw::playtest {
namespace {

constexpr double strokeReach = 110;
constexpr int pointsPerCircle = 16;

/// From the middle of the hint.
std::vector<Vec2> pathOf(const Gesture& gesture) {
    std::vector<Vec2> path;
    if (gesture.shape == Gesture::Shape::Clockwise) {
        for (int i = 0; i <= gesture.n.value_or(1) * pointsPerCircle; ++i) {
            path.push_back(Transform::rotation(2 * pi * i / pointsPerCircle).apply({0, -gesture.r}));
        }
        return path;
    }
    const Vec2 end = gesture.shape == Gesture::Shape::Up ? Vec2{0, -strokeReach} : Vec2{strokeReach, 0};
    const int strokes = gesture.isDouble ? gesture.n.value_or(4) : 1;
    for (int i = 0; i <= strokes; ++i) path.push_back(i % 2 == 0 ? -end : end);
    return path;
}

}  // namespace

bool GesturePlayer::trace(Game& game, Hand& hand, Attention& attention) {
    const Scene* scene = game.scenes().current();
    const auto* dialog = scene ? dynamic_cast<Gestures*>(scene->topDialog()) : nullptr;
    if (!dialog || dialog->isFinished()) return false;
    // Each gesture's hint is a new thing to take in; the dialog stands over the room, so it is in sight while shown.
    const auto look = reinterpret_cast<std::size_t>(dialog->currentGesture());
    if (!attention.noticesLook(*dialog, look, dialog->isShown(), hand.clockMs())) return true;
    std::vector<Vec2> path = pathOf(*dialog->currentGesture());
    for (Vec2& point : path) point = dialog->toGlobal(point);
    hand.dragAlong(path);
    return true;
}

}  // namespace cw::playtest
