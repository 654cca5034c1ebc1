#pragma once

#include "game/objects/SpriteExt.h"

namespace cw {

/// A decoration that goes back to looping its default animation whenever nothing else plays.
class Computer : public SpriteExt {
protected:
    void onTick(double) override {
        if (playback.options.cycles != 0 && !playback.isFinished()) return;
        playAnimation(defaultAnimation, {.cycles = endless, .frameTime = defaultFrameTime});
    }
};

}  // namespace cw
