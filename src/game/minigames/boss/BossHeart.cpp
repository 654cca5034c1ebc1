/*
 * Draws a heart that can shake, beat and hold a syringe. A shake moves the heart around `origin`,
 * the place it had at `init`, and the syringe follows by the same displacement, though it is a
 * sibling and not a child. The syringe has two nodes: an outer one that stays at the puncture and
 * sets the angle, and a body that slides along it.
 */
#include "game/minigames/boss/BossHeart.h"

#include <utility>

#include "core/Curves.h"
#include "engine/Engine.h"
#include "engine/sound/SoundManager.h"

namespace cw {
namespace {

constexpr std::string_view shakeAnimation = "shake";
constexpr double farAway = 9999;
/// Where the needle goes in, in the game's units.
constexpr Vec2 puncture{1083, 290};
constexpr double withdrawnY = 1000;
constexpr Vec2 syringeTop{310.5, 0};
constexpr Vec2 fluidInSyringe{144, 253};
constexpr Vec2 scaleOnSyringe{129, 149};

}  // namespace

void BossHeart::init(const Table& desc) {
    Sprite::init(desc);
    setImage("boss_heart:minigames");
    origin = position;
}

void BossHeart::shake(double ms, double strength, Handler<void()> onDone) {
    const auto tremble = [this, strength](double progress) {
        // The heart jumps to a random point on a circle around `origin`, never from its last
        // position, so the jumps don't add up to a drift.
        const double reach = strength * math::scurve(math::ncurve(math::jcurve(progress)));
        const double angle = engine().random(2 * pi);
        position = origin + Vec2{std::cos(angle), std::sin(angle)} * reach;
    };
    cancelAnimation(shakeAnimation);
    // The name lets a new shake cancel the old one and leave a beat running.
    animate(std::string(shakeAnimation), {{.tween = tremble, .duration = ms, .call = std::move(onDone)}});
}

void BossHeart::beat() {
    pivot = Anchor::at({size().x / 2, 100});
    animate({{.scale = 0.8, .duration = 90, .ease = Ease::Out},
             {.scale = 1.1, .duration = 100, .ease = Ease::InOut},
             {.scale = 1, .duration = 100, .ease = Ease::InOut}});
}

void BossHeart::addSyringe(Handler<void()> onIn) {
    engine().sound().playSample("injection_hit:sound");
    syringe = parent()->addSprite("", puncture);
    syringe->moveInFrontOf(*this);
    syringe->rotation = -2.1;
    syringe->clipRect = Rect{0, -4, parent()->size().x, farAway};
    // Holds the node itself, because `takeSyringeOut` clears the handle while the syringe is still
    // sliding. A heart 5 units right of `origin` puts it at x 1088.
    syringe->handlers.onTick = [this, &node = *syringe](double) { node.position = puncture + position - origin; };

    syringeBody = syringe->addSprite("bubbles_syringe:minigames", {0, withdrawnY}, Anchor::at(syringeTop));
    syringeBody->setScale(0.8);
    // What has gone past the puncture is inside the heart.
    syringeBody->clipRect = Rect{-999, 0, farAway, farAway};
    syringeBody->addSprite("bubbles_3:minigames", fluidInSyringe - syringeTop);
    syringeBody->addSprite("bubbles_front:minigames", scaleOnSyringe - syringeTop);
    syringeBody->addSprite("boss_needle:minigames", {0, 55}, anchors::bottom).setScale(1.7);
    syringeBody->animate({{.y = -20, .duration = 500, .ease = Ease::In},
                          {.y = 0, .duration = 100, .ease = Ease::InOut, .call = std::move(onIn)}});
}

void BossHeart::takeSyringeOut() {
    if (!syringe) return;
    // Clearing the handle at once makes a second call do nothing. The steps run on the outer node
    // but move the body, and the outer node is then removed with it.
    std::exchange(syringe, nullptr)
        ->animate({{.client = syringeBody, .y = withdrawnY, .duration = 1000, .ease = Ease::InOut}, {.remove = true}});
}

void BossHeart::moveInto(GameNode& stage) {
    becomeChildOf(stage);
    sendToBack();
    // Comes after `sendToBack`, since the syringe is placed relative to the heart.
    if (syringe) syringe->moveInFrontOf(*this);
}

}  // namespace cw
