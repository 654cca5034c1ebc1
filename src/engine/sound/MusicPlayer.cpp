#include "engine/sound/MusicPlayer.h"

#include "engine/sound/SoundLibrary.h"

namespace cw {

MusicPlayer::MusicPlayer(SoundLibrary& library) : library(library) {}
MusicPlayer::~MusicPlayer() = default;

void MusicPlayer::play(const std::string& track, const MusicChange& change) {
    if (track == wanted) return;
    wanted = track;
    if (voice && track == started) {
        // Wanted back before it had gone: it plays on from where it is.
        isChanging = false;
        volumeFade = Ramp(1);
        changeFade.moveTo(1, change.fadeOutMs);
        return;
    }

    // The old track leaves from the volume it is heard at, and never later than it was already going to.
    const double heard = gain(1);
    const double fadeOutMs = isChanging ? std::min(change.fadeOutMs, changeFade.remainingMs()) : change.fadeOutMs;
    changeFade = Ramp(heard);
    changeFade.moveTo(0, fadeOutMs);
    volumeFade = Ramp(1);
    msUntilStart = voice ? fadeOutMs + change.delayMs : 0;
    fadeInMs = change.fadeInMs;
    isChanging = true;
}

void MusicPlayer::fadeTo(double volume, double ms) {
    volumeFade.moveTo(volume, ms);
}

void MusicPlayer::update(double ms, double masterVolume) {
    changeFade.advance(ms);
    volumeFade.advance(ms);
    if (isChanging) {
        msUntilStart -= ms;
        if (changeFade.hasArrived()) voice.reset();
        if (msUntilStart <= 0) startWanted(masterVolume);
    }
    if (!voice) return;
    voice->setGain(gain(masterVolume));
    voice->update();
}

void MusicPlayer::startWanted(double masterVolume) {
    isChanging = false;
    started = wanted;
    changeFade = Ramp(0);
    changeFade.moveTo(1, fadeInMs);
    if (!wanted.empty()) voice = library.playStream(wanted + ":music", {.gain = gain(masterVolume), .looping = true});
}

double MusicPlayer::gain(double masterVolume) const {
    return masterVolume * changeFade.value() * (isChanging ? 1 : volumeFade.value());
}

}  // namespace cw
