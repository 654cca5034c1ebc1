#pragma once

#include <memory>
#include <string>

#include "engine/sound/Ramp.h"

namespace cw {

class SoundLibrary;
class Voice;

/// How one track gives way to the next: it fades out, there is a silence, the next fades in.
struct MusicChange {
    double fadeOutMs = 0;
    double delayMs = 0;
    double fadeInMs = 0;
};

/// Loops one track at a time.
class MusicPlayer {
public:
    explicit MusicPlayer(SoundLibrary& library);
    ~MusicPlayer();

    /// Changes to a track of the section "music"; empty for none. The track asked for last is left as it is.
    void play(const std::string& track, const MusicChange& change);
    /// Fades the track asked for last. The next one starts at full volume again.
    void fadeTo(double volume, double ms);
    void update(double ms, double masterVolume);

    /// The track that plays, or is about to.
    const std::string& track() const { return wanted; }

private:
    void startWanted(double masterVolume);
    double gain(double masterVolume) const;

    SoundLibrary& library;
    std::string wanted;
    /// The track of `voice`.
    std::string started;
    std::unique_ptr<Voice> voice;
    bool isChanging = false;
    double fadeInMs = 0;
    double msUntilStart = 0;
    /// The fade of a change of track, and the one that `fadeTo` asks for.
    Ramp changeFade{0};
    Ramp volumeFade{1};
};

}  // namespace cw
