/*
 * Keeps the playing voices and renews their gains on each update, so a changed master volume is
 * heard without a restart. One-shot samples stay until their voice ends, loops belong to a node
 * and fade through a presence factor, and a single stream silences the music while it has a voice.
 * The volume setters and the stopping of a loop only record the new state; `update` carries it to
 * the voices.
 */
#include "engine/sound/SoundManager.h"

#include <algorithm>

#include "core/Convert.h"
#include "engine/Engine.h"
#include "engine/nodes/GameNode.h"

namespace cw {
namespace {

/// Two starts of a sample this close together are heard as one of twice the loudness.
constexpr double sameInstantMs = 30;
constexpr int mostCopiesOfASample = 6;
constexpr double loopFadeMs = 50;

bool namesNothing(std::string_view name) {
    return name.empty() || name == "-" || name == "none";
}

double unitRange(double volume) {
    return std::clamp(volume, 0.0, 1.0);
}

bool isPaused(const GameNode& node) {
    return node.paused || (node.parent() && isPaused(*node.parent()));
}

template <class Loops>
auto* loopOf(Loops& loops, const GameNode& owner) {
    const auto found = std::ranges::find_if(loops, [&](const auto& loop) { return loop.owner == &owner; });
    return found == loops.end() ? nullptr : &*found;
}

}  // namespace

SampleSettings SampleSettings::fromTable(const Table& desc) {
    SampleSettings settings;
    readField(desc, "volume", settings.volume);
    readField(desc, "pitch", settings.pitch);
    readField(desc, "pan", settings.pan);
    return settings;
}

// The music player is handed a reference to `library`, so `library` has to stay declared before
// it.
SoundManager::SoundManager(Engine& engine, AudioDevice& device)
    : engine(engine),
      library(device, engine.log, engine.options.dataDir),
      musicPlayer(library),
      masterMusicVolume(fieldOf(engine.globals, "defaultMusicVolume", 1.0)),
      masterSoundVolume(fieldOf(engine.globals, "defaultSoundVolume", 1.0)) {}

SoundManager::~SoundManager() = default;

void SoundManager::update(double ms) {
    updateSamples(ms);
    updateLoops(ms);
    updateStream();
    // The stream is updated first, so the music returns in the same update in which the stream
    // ends. At volume 0 the music player still advances its fades and track changes.
    musicPlayer.update(ms, stream.voice ? 0 : masterMusicVolume);
}

void SoundManager::playSample(std::string_view id, SampleSettings settings) {
    if (id.empty()) return;
    const std::string fullId = SoundLibrary::fullId(id);
    const auto isCopy = [&](const Sample& sample) { return sample.id == fullId; };
    const auto isSimultaneous = [&](const Sample& sample) { return isCopy(sample) && sample.ageMs < sameInstantMs; };
    // A start this close to a copy is dropped along with its settings: a copy aged 16 ms blocks
    // it, one aged 32 ms does not. Ages grow only in `updateSamples`, so between two updates a
    // fresh copy stays at 0.
    if (std::ranges::any_of(samples, isSimultaneous)) return;
    if (std::ranges::count_if(samples, isCopy) >= mostCopiesOfASample) {
        // New samples go to the end of the list, so the first match is the oldest copy, and a
        // seventh start replaces it.
        samples.erase(std::ranges::find_if(samples, isCopy));
    }

    const double volume = unitRange(settings.volume);
    auto voice =
        library.playSample(fullId, {.gain = volume * masterSoundVolume, .pitch = settings.pitch, .pan = settings.pan});
    if (voice) samples.push_back({.id = fullId, .volume = volume, .voice = std::move(voice)});
}

void SoundManager::updateSamples(double ms) {
    // The voice is used unchecked because `playSample` lists only samples that got one.
    std::erase_if(samples, [](const Sample& sample) { return !sample.voice->update(); });
    for (Sample& sample : samples) {
        sample.ageMs += ms;
        sample.voice->setGain(sample.volume * masterSoundVolume);
    }
}

void SoundManager::loopSample(GameNode& owner, std::string_view id, SampleSettings settings) {
    const std::string fullId = SoundLibrary::fullId(id);
    if (const Loop* running = loopOf(loops, owner); running && running->id == fullId) {
        setLoopVolume(owner, settings.volume);
        return;
    }
    // The old loop is only detached here, so it fades out while the new one already plays.
    stopLoopSample(owner);
    if (id.empty()) return;

    Loop loop{.owner = owner, .id = fullId, .volume = unitRange(settings.volume)};
    // On a paused node the loop starts silent and fades in once the pause ends.
    loop.presence = isPaused(owner) ? 0 : 1;
    loop.voice = library.playSample(
        fullId, {.gain = gainOf(loop), .pitch = settings.pitch, .pan = settings.pan, .looping = true});
    // Listed even without a voice, so the queries answer the same when the sound is missing, and
    // asking again for the same id does not try to start it anew.
    loops.push_back(std::move(loop));
}

void SoundManager::stopLoopSample(const GameNode& owner) {
    // Without its owner the loop is no longer found by `loopOf`, and `updateLoops` fades it out
    // and removes it.
    if (Loop* loop = loopOf(loops, owner)) loop->owner = nullptr;
}

bool SoundManager::isLooping(const GameNode& owner) const {
    return loopOf(loops, owner) != nullptr;
}

double SoundManager::loopVolume(const GameNode& owner) const {
    const Loop* loop = loopOf(loops, owner);
    return loop ? loop->volume : 0;
}

void SoundManager::setLoopVolume(const GameNode& owner, double volume) {
    if (Loop* loop = loopOf(loops, owner)) loop->volume = unitRange(volume);
}

void SoundManager::updateLoops(double ms) {
    for (Loop& loop : loops) {
        const bool isHeard = loop.owner && !isPaused(*loop.owner);
        // At 20 ms a frame, a stopped loop goes from 1 through 0.6 and 0.2 to 0. The clamp makes
        // it land on exactly 0, which the removal below tests for.
        loop.presence = unitRange(loop.presence + (isHeard ? ms : -ms) / loopFadeMs);
        if (loop.voice) loop.voice->setGain(gainOf(loop));
    }
    // A paused loop reaches 0 too, but it keeps its owner and so stays listed to fade in again.
    std::erase_if(loops, [](const Loop& loop) { return !loop.owner && loop.presence == 0; });
}

double SoundManager::gainOf(const Loop& loop) const {
    return loop.volume * loop.presence * masterSoundVolume;
}

void SoundManager::setMusicAndMood(std::string_view music, std::string_view mood, bool quickFade) {
    currentMusic = music;
    currentMood = mood;
    // Music "forest" with mood "-" gives "forest", and with mood "danger" it gives "danger". If
    // both name nothing, the player gets an empty track.
    const std::string& track = namesNothing(currentMood) ? currentMusic : currentMood;
    musicPlayer.play(namesNothing(track) ? std::string() : track, musicChange(quickFade));
}

void SoundManager::fadeMusic(double volume, double ms) {
    musicPlayer.fadeTo(unitRange(volume), ms);
}

void SoundManager::stopAllMusic() {
    musicPlayer.play({}, musicChange(true));
}

MusicChange SoundManager::musicChange(bool quickFade) const {
    const std::string speed = quickFade ? "_quick" : "_slow";
    return {.fadeOutMs = fieldOf(engine.globals, "musicFadeOut" + speed, 0.0),
            .delayMs = fieldOf(engine.globals, "musicFadeDelay" + speed, 0.0),
            .fadeInMs = fieldOf(engine.globals, "musicFadeIn" + speed, 0.0)};
}

void SoundManager::playStream(GameNode& owner, std::string_view id) {
    // An empty id leaves a running stream alone; any other replaces it, whoever owns it and even
    // if no voice comes of it.
    if (!id.empty()) stream = {owner, library.playStream(id, {.gain = masterMusicVolume})};
}

void SoundManager::playMovieTrack(GameNode& owner, std::string_view movieFile) {
    stream = {owner, library.playFile(movieFile, {.gain = masterMusicVolume})};
}

void SoundManager::stopStream(const GameNode& owner) {
    // Keeps a node from stopping a stream that another node has started since.
    if (stream.owner == &owner) stream = {};
}

void SoundManager::updateStream() {
    // A missing voice, a deleted owner or a finished voice each clear the stream, which gives the
    // music its volume back.
    if (stream.voice && stream.owner && stream.voice->update()) {
        stream.voice->setGain(masterMusicVolume);
    } else {
        stream = {};
    }
}

void SoundManager::setMusicVolume(double volume) {
    masterMusicVolume = unitRange(volume);
}

void SoundManager::setSoundVolume(double volume) {
    masterSoundVolume = unitRange(volume);
}

}  // namespace cw
