#include "game/objects/Playback.h"

#include <algorithm>
#include <cmath>

namespace cw {
namespace {

/// Keeps a position that counts backwards from the end inside the last frame.
constexpr double sliver = 1e-6;

}  // namespace

Playback::Playback(std::string animationName, int frames, const PlayOptions& how)
    : name(std::move(animationName)), frameCount(std::max(frames, 1)), options(how) {
    if (options.frameTime < 0) options.frameTime = usualFrameTime;
}

void Playback::advance(double ms) {
    if (options.frameTime <= 0) return finish();
    framesPlayed += ms / options.frameTime;
}

void Playback::finish() {
    if (options.cycles > 0) framesPlayed = totalFrames();
}

void Playback::stretchTo(double ms) {
    options.frameTime = std::max(ms, 0.0) / (std::max(options.cycles, 1) * frameCount);
}

double Playback::position() const {
    const double last = frameCount - 1;
    if (isFinished()) return options.reversed == (options.whenFinished == WhenFinished::Rewind) ? last : 0;

    const double played = std::fmod(framesPlayed, frameCount);
    const double forward = options.reversed ? std::max(frameCount - played - sliver, 0.0) : played;
    // Poses blend from their last frame into their first, which only a further cycle may show.
    const bool isOutermostCycle =
        options.reversed ? framesPlayed < frameCount : framesPlayed >= totalFrames() - frameCount;
    return options.cycles > 0 && isOutermostCycle ? std::min(forward, last) : forward;
}

}  // namespace cw
