#pragma once

#include "game/objects/SpriteExt.h"

namespace cw {

/// Marks a point that the needle has to reach.
class TargetDot : public SpriteExt {
public:
    void init(const Table& desc) override;

    /// Bobs and pulses, as the point to make next.
    void activate();
    void deactivate();
    void removeAnimated(double duration = 200);

private:
    void pulse();

    Handle<Sprite> shadow;
    Handle<Sprite> dot;
    Handle<Sprite> circle;
    std::optional<AnimationHandle> pulseTimer;
};

}  // namespace cw
