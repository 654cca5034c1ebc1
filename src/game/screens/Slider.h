#pragma once

#include "engine/nodes/Sprite.h"

namespace cw {

/// A value from 0 to 1, set by pressing or dragging. Its image is the track; its children are "fill" and "knob". It is
/// anchored at its left end.
class Slider : public Sprite {
public:
    Slider() { clickable = true; }

    double value() const { return fraction; }
    void setValue(double newValue);

    bool isInside(Vec2 global) const override;
    void onPointerDown(Vec2 global) override { onPointerMove(global); }
    void onPointerMove(Vec2 global) override;
    void onPointerUp(Vec2) override { onReleased(); }
    void onPointerCancel() override { onReleased(); }

    Handler<void(double)> onChanged;
    Handler<void()> onReleased;

private:
    double fraction = 0;
};

}  // namespace cw
