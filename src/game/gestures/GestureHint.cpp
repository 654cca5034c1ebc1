/*
 * Draws the moving hint for one gesture. `init` builds the arrows, the text and the hand that
 * `tick` relies on. Each tick moves the hand along the shape, fades it by `isTracing` and
 * `progress`, which `Gestures::tick` sets from outside, and eases `shownProgress`, from which
 * `draw` fills the ring.
 */
#include "game/gestures/GestureHint.h"

#include "core/Curves.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/nodes/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/text/Label.h"

namespace cw {
namespace {

using Shape = Gesture::Shape;

constexpr Vec2 fingerTip{44, 6};
constexpr double strokeReach = 150;
/// Of the circle in its picture.
constexpr double drawnRadius = 120;
constexpr double ringWidth = 22;
constexpr int ringSegments = 72;
constexpr Color ringColor = Color::hex(0x5fd068);
constexpr double catchUpMs = 60;
constexpr double handFadeMs = 150;

// Counts turns clockwise from the top, as y grows downwards: 0 gives (0, -1) and 0.25 gives (1,
// 0).
Vec2 onDial(double turns) {
    return {std::sin(2 * pi * turns), -std::cos(2 * pi * turns)};
}

const char* textIdOf(const Gesture& gesture) {
    if (gesture.shape == Shape::Clockwise) return "GESTURE_CIRCLE";
    if (gesture.shape == Shape::Up) return gesture.isDouble ? "GESTURE_UP_DOWN" : "GESTURE_UP";
    return gesture.isDouble ? "GESTURE_LEFT_RIGHT" : "GESTURE_RIGHT";
}

}  // namespace

void GestureHint::init(const Table& desc) {
    GameNode::init(desc);
    addArrows();
    add<Label>({{"setup", "outline50"},
                {"maxWidth", 2 * reach.x},
                {"textId", textIdOf(gesture)},
                {"anchor", "center"},
                {"y", ringRadius + 66}});
    hand = addSprite("gesture_hand:game", handPosition(0), Anchor::at(fingerTip));
}

void GestureHint::addArrows() {
    arrows = add<GameNode>();
    if (gesture.shape == Shape::Clockwise) {
        // With `r` at 150, the picture is scaled by 150 / 120 = 1.25, so that the hand runs along
        // its line.
        arrows->addSprite("gesture_circle:game", {}, anchors::center).setScale(gesture.r / drawnRadius);
        return;
    }
    Sprite& arrow =
        arrows->addSprite(gesture.isDouble ? "gesture_double_arrow:game" : "gesture_arrow:game", {}, anchors::center);
    if (gesture.shape == Shape::Up) arrow.rotation = -pi / 2;
}

// A double stroke takes its place from the dial's height, which runs -1, 1, -1 over a round and so
// swings back smoothly; a single stroke goes one way and starts over.
Vec2 GestureHint::handPosition(double round) const {
    if (gesture.shape == Shape::Clockwise) return onDial(round) * gesture.r;
    const double along = gesture.isDouble ? onDial(round).y : 2 * math::scurve(round) - 1;
    return (gesture.shape == Shape::Up ? Vec2{0, -1} : Vec2{1, 0}) * along * strokeReach;
}

void GestureHint::tick(double ms) {
    age += gesture.slowMove ? ms / 2 : ms;
    // The floor of 1 ms keeps a `t` of zero from dividing by zero.
    hand->position = handPosition(math::mod(age / std::max(gesture.t, 1.0), 1));
    hand->alpha = math::clamp(hand->alpha + (isTracing || progress >= 1 ? -ms : ms) / handFadeMs, 0, 1);
    // The patient shows through while the player traces.
    arrows->alpha = math::lerp(hand->alpha, 0.35, 0.9);
    // The exponential closes the same share of the gap in the same time at any frame rate, about
    // 63% in 60 ms.
    shownProgress = math::lerp(1 - std::exp(-ms / catchUpMs), shownProgress, progress);
}

void GestureHint::draw(Canvas& canvas) const {
    const Image& track = engine().resources().image("gesture_ring:game");
    canvas.drawImage(track, 0, {-track.size.x / 2, -track.size.y / 2, track.size.x, track.size.y});
    const double inner = ringRadius - ringWidth / 2, outer = ringRadius + ringWidth / 2;
    // The segments share out the filled part, not the whole ring: at half progress each of the 72
    // covers 2.5 degrees.
    for (int i = 0; i < ringSegments; ++i) {
        const Vec2 from = onDial(shownProgress * i / ringSegments), to = onDial(shownProgress * (i + 1) / ringSegments);
        canvas.fillQuad({from * inner, from * outer, to * outer, to * inner}, ringColor);
    }
}

}  // namespace cw
