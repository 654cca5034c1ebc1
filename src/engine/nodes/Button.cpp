/*
 * A sprite that reacts to the pointer, carries an optional caption and answers a click with a
 * command. Pointer events only set `isPressed` or start the squash; `tick` then drives `squash`
 * towards its target with a damped spring, and `applyEffects` scales the drawing by it. The
 * caption is created on first use, from `labelStyle` as it is then.
 */
#include "engine/nodes/Button.h"

#include <algorithm>

#include "core/ClassInfo.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/sound/SoundManager.h"
#include "engine/text/Label.h"

namespace cw {
namespace {

constexpr double hoveredSize = 1.03;
constexpr double springStiffness = 900;
constexpr double springDamping = 28;
constexpr double springStepMs = 8;
/// Round the caption of a button without an image, so that it is easy to hit.
constexpr Vec2 captionPadding{40, 30};
/// The share of an image's width that a caption may take.
constexpr double captionWidth = 0.84;
constexpr Color disabledTint{0.78, 0.78, 0.82, 0.7};
constexpr Color flashTint{1, 1, 1, 0.12};

}  // namespace

void Button::describe(ClassInfo<Button>& info) {
    info.field("enabled", &Button::enabled);
    info.field("clickSound", &Button::clickSound);
    info.field("mobileFlash", &Button::mobileFlash);
    info.field("downScale", &Button::downScale);
    info.field("label", &Button::labelStyle);
    info.field("labelOffset", &Button::labelOffset);
}

void Button::init(const Table& desc) {
    Sprite::init(desc);
    for (const char* key : {"textId", "text"}) {
        if (desc.has(key)) caption().setField(key, desc[key]);
    }
    placeCaption();
}

Label& Button::caption() {
    if (label) return *label;
    Table style = labelStyle ? *labelStyle : Table();
    style.setDefault("anchor", "center");
    // An image 200 units wide gives its caption at most 168.
    if (image()) style.setDefault("maxWidth", size().x * captionWidth);
    label = add<Label>(style);
    placeCaption();
    return *label;
}

void Button::placeCaption() {
    if (label) label->position = localBounds().center() + labelOffset;
}

Vec2 Button::contentSize() const {
    // Without an image the caption sets the size: 100 by 20 becomes 180 by 80.
    return !image() && label ? label->size() + captionPadding * 2 : Sprite::contentSize();
}

bool Button::wantsPointer(Vec2 global) const {
    return enabled && alpha > 0 && Sprite::wantsPointer(global);
}

void Button::onPointerDown(Vec2) {
    isPressed = true;
}

void Button::onPointerMove(Vec2 global) {
    // Sliding off lets the button rise, and sliding back presses it again.
    isPressed = isInside(global);
}

void Button::onPointerUp(Vec2 global) {
    isPressed = false;
    // A release counts as a click only if the button is still under the pointer, enabled and
    // visible.
    if (!wantsPointer(global)) return;
    // A tap that lasts no frame at all still gets its squash.
    squash = downScale;
    engine().sound().playSample(clickSound);
    click();
}

void Button::onPointerCancel() {
    isPressed = false;
}

bool Button::onClick() {
    return sendCommand(name, *this);
}

void Button::tick(double ms) {
    Sprite::tick(ms);
    // The button's box and the caption can change size at any time, so it is centred anew each
    // frame.
    placeCaption();
    // Disabled comes before pressed, and pressed before hovered.
    const double target = !enabled ? 1 : isPressed ? downScale : isHovered && mobileFlash ? hoveredSize : 1;
    // A frame of 20 ms is taken as 8, 8 and 4. The spring is so stiff that a single step of 50 ms
    // would make it swing ever wider.
    for (double left = ms; left > 0; left -= springStepMs) {
        const double seconds = std::min(left, springStepMs) / 1000;
        squashSpeed += ((target - squash) * springStiffness - squashSpeed * springDamping) * seconds;
        squash += squashSpeed * seconds;
    }
}

void Button::applyEffects(Canvas& canvas) const {
    canvas.concat(Transform::scalingAbout(localBounds().center(), squash, squash));
    if (!enabled) canvas.state.tint = canvas.state.tint * disabledTint;
}

void Button::draw(Canvas& canvas) const {
    Sprite::draw(canvas);
    if (!image() || !enabled || !mobileFlash || !(isHovered || isPressed)) return;
    // Adds a faint copy of the image over itself, which brightens it within its own shape.
    canvas.state.blend = Blend::Additive;
    canvas.drawImage(*image(), frame, localBounds(), flashTint);
}

}  // namespace cw
