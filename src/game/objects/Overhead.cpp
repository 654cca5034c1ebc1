/*
 * Keeps an icon, with or without a balloon behind it, floating over its owner's head. Each tick
 * copies the place, visibility and alpha from the owner, and clicks are passed on to it. Once the
 * owner is gone, the next tick removes the icon.
 */
#include "game/objects/Overhead.h"

#include "core/Convert.h"
#include "game/level/BaseLevel.h"
#include "game/objects/Object.h"

namespace cw {
namespace {

constexpr double gapAboveHead = 12;
constexpr double bobHeight = 7;
constexpr double bobPeriodMs = 1100;
constexpr double popMs = 220;
/// The middle of the balloon's face, from the tip of its tail.
constexpr Vec2 balloonFace{0, -82};
constexpr double balloonFaceSize = 92;

}  // namespace

Overhead::Overhead(Object& over, const Table& look) : owner(over), style(look) {}

void Overhead::init(const Table& desc) {
    GameNode::init(desc);
    const auto image = fieldOf<std::string>(style, "image");
    require(!image.empty(), "An overhead needs an image");
    readField(style, "offset", offset);
    if (style["balloon"].isTrue()) {
        addSprite("overhead_balloon:game", {}, anchors::bottom);
        iconSprite = addSprite(image, balloonFace, anchors::center);
        // Shrinks a large picture to the face but does not enlarge a small one: a longest side of
        // 184 gives a scale of 0.5.
        icon().setScale(std::min(1.0, balloonFaceSize / std::max(icon().size().x, icon().size().y)));
    } else {
        iconSprite = addSprite(image, {}, anchors::bottom);
    }
    readField(style, "frameTime", icon().frameTime);
    owner->playSample(fieldOf<std::string>(style, "soundId"));

    setScale(0);
    animate("pop", {{.scale = 1, .duration = popMs, .ease = Ease::Over}});
    // Sets the place at once, without waiting for the first tick.
    follow();
}

void Overhead::popOut() {
    // Otherwise an opening still under way would go on changing the scale too.
    cancelAnimation("pop");
    animate({{.scale = 0, .duration = popMs, .ease = Ease::Back, .remove = true}});
}

bool Overhead::wantsPointer(Vec2 global) const {
    return owner && owner->clickable && owner->isShown() && alpha > 0.5 && iconSprite && icon().isInside(global);
}

void Overhead::onPointerDown(Vec2 global) {
    if (owner && owner->answersPress && wantsPointer(global)) click();
}

void Overhead::onPointerUp(Vec2 global) {
    if (!owner || !owner->answersPress) GameNode::onPointerUp(global);
}

bool Overhead::onClick() {
    if (owner) owner->click();
    return true;
}

void Overhead::tick(double ms) {
    if (!owner) return remove();
    age += ms;
    icon().paused = owner->level().isStoryMode() && !style["showDuringStory"].isTrue();
    follow();
}

void Overhead::follow() {
    // The bob runs from -7 to 7, so the icon floats between 26 and 12 units above the head, before
    // `offset`.
    const double bob = bobHeight * std::sin(2 * pi * age / bobPeriodMs);
    position = owner->headPosition() + offset + Vec2{0, bob - gapAboveHead - bobHeight};
    visible = owner->isShown();
    alpha = owner->level().presenceAt(owner->level().toRoom(*owner));
}

}  // namespace cw
