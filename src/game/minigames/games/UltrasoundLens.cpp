/*
 * Builds a lens over a scan that shows only inside a round the lens centre clipped window. `glass`
 * is what moves; `followLens` then brings the window in `clip` to it, and must be called again
 * whenever an animation has moved the glass. Sprites added to `clip` are hidden outside the window
 * as well.
 */
#include "game/minigames/games/UltrasoundLens.h"

#include "core/Curves.h"

namespace cw {
namespace {

constexpr double windowRadius = 190;
constexpr Vec2 centreInGlass{290, 280};
constexpr double handleDrop = 225;
constexpr double rodX = -76;
constexpr Color pulseRed = Color::hex(0xff0000);
constexpr std::string_view viewFade = "viewFade";
constexpr std::string_view slideBack = "slideBack";

}  // namespace

UltrasoundLens::UltrasoundLens(GameNode& game, std::string_view scanImage, Vec2 scanOrigin, double scanScale) {
    clipClip = game.add<GameNode>();
    // A second clip around the first: the inner one moves with the lens, while this one bounds the
    // scan by the game's area.
    clipClip->clipRect = Rect{0, -4, game.size().x, game.size().y + 3};
    clip = clipClip->add<GameNode>();
    clip->alpha = 0;
    clip->setScale(scanScale);
    clip->addSprite(scanImage, scanOrigin);

    glass = game.addSprite("ultrasound_glass:minigames", {}, Anchor::at(centreInGlass));
    const Rect frame = glass->localBounds();
    handle = glass->addSprite("ultrasound_handle:minigames", {frame.right(), frame.y + handleDrop});
    const Sprite& rod = glass->addSprite("ultrasound_rod:minigames", {rodX, frame.y}, anchors::bottomLeft);
    glass->addSprite(rod.imageId(), rod.bounds().topLeft(), anchors::bottomLeft).flipVertical = true;
}

void UltrasoundLens::positionScan(Vec2 to) {
    // Otherwise a slide still running would pull the lens away from the position just set.
    glass->cancelAnimation(slideBack);
    glass->position = to;
    followLens();
}

void UltrasoundLens::followLens() {
    clip->clipRect = Rect{centre().x, centre().y, 0, 0}.grown(windowRadius);
    // Scaling about the lens centre keeps the magnified scan lined up there.
    clip->pivot = Anchor::at(centre());
}

void UltrasoundLens::returnInto(const Rect& area) {
    if (area.contains(centre())) return;
    const Vec2 nearest{math::clamp(centre().x, area.x, area.right()), math::clamp(centre().y, area.y, area.bottom())};
    glass->animate(std::string(slideBack), {{.position = nearest, .duration = 250, .ease = Ease::Out}});
}

void UltrasoundLens::fadeView(double toAlpha, double ms) {
    // Stops the opposite fade, as when the lens is grabbed again within its 300 ms fade-out.
    clip->cancelAnimation(viewFade);
    clip->animate(std::string(viewFade), {{.alpha = toAlpha, .duration = ms}});
}

double UltrasoundLens::addPulse(bool isOnTarget) {
    Sprite& ring = clip->addSprite("ultrasound_wob:minigames", centre(), anchors::center);
    ring.blend = Blend::Additive;
    ring.setScale(2.2);
    if (isOnTarget) {
        ring.color = pulseRed;
    } else {
        ring.alpha = 0.2;
    }
    const double lifeMs = isOnTarget ? 500 : 1200;
    ring.animate({{.alpha = 0, .scale = 0.3, .duration = lifeMs, .ease = Ease::Out, .remove = true}});
    // Returned so that the caller can space the rings by their life.
    return lifeMs;
}

}  // namespace cw
