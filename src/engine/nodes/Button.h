#pragma once

#include "engine/nodes/Sprite.h"

namespace cw {

class Label;

/// An image, a caption or both, that squashes when pressed. Without a click handler it sends its name as a command.
/// The description's `label` is the style of the caption, given as `text` or `textId`.
class Button : public Sprite {
public:
    static void describe(ClassInfo<Button>& info);
    Button() { clickable = true; }
    void init(const Table& desc) override;

    /// Made on first use.
    Label& caption();

    bool wantsPointer(Vec2 global) const override;
    void onPointerDown(Vec2 global) override;
    void onPointerMove(Vec2 global) override;
    void onPointerUp(Vec2 global) override;
    void onPointerCancel() override;
    void onHover(bool isOver) override { isHovered = isOver; }
    bool onClick() override;

    /// A disabled button is dimmed and takes no presses.
    bool enabled = true;
    std::string clickSound;
    /// Whether the button lights up under the pointer.
    bool mobileFlash = true;
    /// The size it shrinks to while it is held.
    double downScale = 0.92;

protected:
    Vec2 contentSize() const override;
    void draw(Canvas& canvas) const override;
    void applyEffects(Canvas& canvas) const override;
    void tick(double ms) override;

private:
    void placeCaption();

    TablePtr labelStyle;
    Handle<Label> label;
    /// Where the caption stands, from the middle of the box.
    Vec2 labelOffset;
    bool isPressed = false;
    bool isHovered = false;
    /// The size it is drawn at, as a factor, and how fast that changes per second.
    double squash = 1;
    double squashSpeed = 0;
};

}  // namespace cw
