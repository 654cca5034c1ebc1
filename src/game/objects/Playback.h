#pragma once

#include <array>
#include <string>

namespace cw {

inline constexpr double usualFrameTime = 150;

/// What shows once an animation's cycles are over: its last frame, the default animation, or its first frame.
enum class WhenFinished { Stay, Default, Rewind };

constexpr auto enumNames(WhenFinished) {
    return std::array{"stay", "default", "rewind"};
}

/// How a named animation is played.
struct PlayOptions {
    /// -1 loops until replaced. 0 counts nothing: a picture stands still, a person keeps the pose up.
    int cycles = 0;
    /// In ms; negative for the usual pace.
    double frameTime = -1;
    WhenFinished whenFinished = WhenFinished::Stay;
    bool reversed = false;
    /// False holds the animation while the level is in story mode.
    bool playDuringStory = true;
};

/// The clock of one named animation.
class Playback {
public:
    Playback() = default;
    Playback(std::string animationName, int frames, const PlayOptions& how);

    void advance(double ms);
    /// Jumps to the end of the counted cycles.
    void finish();
    /// Sets the pace so that the counted cycles, or else one loop, last `ms`.
    void stretchTo(double ms);

    /// Counted cycles are still running. An endless loop never is.
    bool isCycling() const { return options.cycles > 0 && !isFinished(); }
    bool isFinished() const { return options.cycles > 0 && framesPlayed >= totalFrames(); }
    /// In frames from 0, with a fraction.
    double position() const;

    std::string name;
    int frameCount = 1;
    PlayOptions options{.frameTime = usualFrameTime};

private:
    double totalFrames() const { return options.cycles * frameCount; }

    double framesPlayed = 0;
};

}  // namespace cw
