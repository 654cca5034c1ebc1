/*
 * Plays sounds through OpenAL in two ways. A sample is decoded whole, once, into a buffer that the
 * device keeps for later plays, while a stream decodes its track piece by piece into a short queue
 * of buffers. Both take a source from `newSource` and hand it to a voice, which deletes it when
 * destroyed. A stream is refilled from `update`, so its voice needs that call often enough that
 * the queue does not run out. Where no device or context can be had, a silent device takes over.
 */
#include "platform/audio/OpenAlDevice.h"

#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <optional>
#include <vector>

#include "core/Fault.h"
#include "platform/audio/VorbisFile.h"

namespace cw {
namespace {

/// About three seconds are queued ahead, so the music plays on while a scene loads.
constexpr std::size_t streamBufferCount = 8;
// At 44100 frames a second one buffer lasts about 0.37 seconds, and eight of them 2.97.
constexpr std::size_t streamBufferFrames = 16384;
// OpenAL asks for a pitch above zero, so a setting of zero or less is raised to this.
constexpr double lowestPitch = 0.05;

void fill(ALuint buffer, const VorbisFile& file, const std::vector<std::int16_t>& samples) {
    alBufferData(buffer, file.channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(std::int16_t)), file.sampleRate());
}

/// None when all sources are in use.
std::optional<ALuint> newSource(const VoiceSettings& settings) {
    ALuint source = 0;
    // Clears any older error, so that the check below reports on `alGenSources` alone.
    alGetError();
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR) return std::nullopt;

    // The loudspeakers stand 30 degrees to each side, and sin(30 degrees) is a half.
    const float side = static_cast<float>(std::clamp(settings.pan, -1.0, 1.0)) / 2;
    // The point lies at distance 1 from the listener, so panning does not change the loudness: pan
    // 1 gives x = 0.5 and z = -0.866, pan 0 gives x = 0 and z = -1. OpenAL places mono buffers
    // this way, not stereo ones.
    alSource3f(source, AL_POSITION, side, 0, -std::sqrt(1 - side * side));
    alSourcef(source, AL_GAIN, static_cast<float>(settings.gain));
    alSourcef(source, AL_PITCH, static_cast<float>(std::max(settings.pitch, lowestPitch)));
    return source;
}

// Owns its source but not the buffer playing on it, which other voices may share.
class SourceVoice : public Voice {
public:
    explicit SourceVoice(ALuint ownedSource) : source(ownedSource) {}
    ~SourceVoice() override { alDeleteSources(1, &source); }

    void setGain(double gain) override { alSourcef(source, AL_GAIN, static_cast<float>(gain)); }
    bool update() override { return query(AL_SOURCE_STATE) == AL_PLAYING; }

protected:
    ALint query(ALenum property) const {
        ALint value = 0;
        alGetSourcei(source, property, &value);
        return value;
    }

    const ALuint source;
};

// Keeps a fixed set of buffers going round: each is filled, queued, played, unqueued and filled
// again. Once a track that does not loop has ended, buffers stay off the queue, and the voice is
// over when the queue is empty.
class StreamVoice final : public SourceVoice {
public:
    StreamVoice(ALuint ownedSource, std::unique_ptr<VorbisFile> track, bool loops)
        : SourceVoice(ownedSource), file(std::move(track)), looping(loops) {
        // A stereo mix goes to the loudspeakers as it is.
        alSourcei(source, AL_DIRECT_CHANNELS_SOFT, file->channels() == 2);
        alGenBuffers(buffers.size(), buffers.data());
        for (ALuint buffer : buffers) queueNext(buffer);
        alSourcePlay(source);
    }

    // OpenAL refuses to delete a buffer that is still attached to a source, so the source is
    // stopped and its queue dropped first. The base class deletes the source afterwards.
    ~StreamVoice() override {
        alSourceStop(source);
        alSourcei(source, AL_BUFFER, AL_NONE);
        alDeleteBuffers(buffers.size(), buffers.data());
    }

    bool update() override {
        // Asked before refilling: a source that stops meanwhile would otherwise replay what it has just played.
        const bool hasRunDry = query(AL_SOURCE_STATE) != AL_PLAYING;
        for (ALint played = query(AL_BUFFERS_PROCESSED); played > 0; --played) {
            ALuint buffer = 0;
            alSourceUnqueueBuffers(source, 1, &buffer);
            queueNext(buffer);
        }
        // Nothing was left to decode and all that was queued has been played. A source that merely
        // ran dry has fresh buffers by now and is started again below.
        if (query(AL_BUFFERS_QUEUED) == 0) return false;
        if (hasRunDry) alSourcePlay(source);
        return true;
    }

private:
    void queueNext(ALuint buffer) {
        std::vector<std::int16_t> samples;
        const std::size_t frames = file->read(streamBufferFrames, samples);
        // Fills the rest of the buffer from the start of the track, so a loop has no gap: with
        // 10000 frames left, 6384 follow from the beginning.
        if (frames < streamBufferFrames && looping) {
            file->rewind();
            file->read(streamBufferFrames - frames, samples);
        }
        // At the end of a track the buffer stays unqueued. It is still listed in `buffers`, so the
        // destructor deletes it.
        if (samples.empty()) return;
        fill(buffer, *file, samples);
        alSourceQueueBuffers(source, 1, &buffer);
    }

    std::unique_ptr<VorbisFile> file;
    bool looping;
    std::array<ALuint, streamBufferCount> buffers{};
};

/// The sound drivers complain at length about a machine without a sound card, which is no error to us.
class MutedErrorStream {
public:
    // Keeps a copy of the descriptor to put back later. If none can be made, the error stream is
    // left alone.
    MutedErrorStream() : original(dup(STDERR_FILENO)) {
        if (original < 0) return;
        const int sink = open("/dev/null", O_WRONLY);
        dup2(sink, STDERR_FILENO);
        close(sink);
    }
    MutedErrorStream(const MutedErrorStream&) = delete;
    ~MutedErrorStream() {
        if (original < 0) return;
        // Pushes out what is still buffered while the descriptor leads to /dev/null, so that it
        // does not appear after the restoring.
        std::fflush(stderr);
        dup2(original, STDERR_FILENO);
        close(original);
    }

private:
    int original;
};

}  // namespace

OpenAlDevice::OpenAlDevice(ALCdevice* opened, const ALCint* attributes)
    : device(opened), context(alcCreateContext(opened, attributes)) {
    if (!context) {
        // The destructor does not run for an object whose constructor throws, so the device is
        // closed here.
        alcCloseDevice(device);
        throw Fault("The audio device cannot play");
    }
    alcMakeContextCurrent(context);
}

// The order matters: deleting buffers needs the current context, a context must not be current
// when it is destroyed, and a device closes only after its contexts are gone.
OpenAlDevice::~OpenAlDevice() {
    for (const auto& [path, buffer] : sampleBuffers) alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    alcCloseDevice(device);
}

std::unique_ptr<Voice> OpenAlDevice::playSample(const std::string& path, const VoiceSettings& settings) {
    // Loaded before a source is taken, so a `Fault` from the file leaves no source behind.
    const ALuint buffer = bufferFor(path);
    const std::optional<ALuint> source = newSource(settings);
    if (!source) return nullptr;
    alSourcei(*source, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcei(*source, AL_LOOPING, settings.looping);
    alSourcePlay(*source);
    return std::make_unique<SourceVoice>(*source);
}

std::unique_ptr<Voice> OpenAlDevice::playStream(const std::string& path, const VoiceSettings& settings) {
    auto file = std::make_unique<VorbisFile>(path);
    const std::optional<ALuint> source = newSource(settings);
    if (!source) return nullptr;
    return std::make_unique<StreamVoice>(*source, std::move(file), settings.looping);
}

// The first play of a path decodes the whole file; later ones find its buffer in the map. The file
// is opened before the entry is made, so one that cannot be opened leaves no entry.
ALuint OpenAlDevice::bufferFor(const std::string& path) {
    if (const auto known = sampleBuffers.find(path); known != sampleBuffers.end()) return known->second;
    VorbisFile file(path);
    ALuint& buffer = sampleBuffers[path];
    alGenBuffers(1, &buffer);
    fill(buffer, file, file.readAll());
    return buffer;
}

std::unique_ptr<AudioDevice> openAlDevice() {
    // The limiter keeps a busy moment from clipping; the flat picture has no use for three-dimensional hearing.
    constexpr ALCint attributes[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE, 0};
    // Lives until the function returns, so it also covers the making of the context.
    const MutedErrorStream muted;
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) return std::make_unique<SilentAudioDevice>();
    try {
        return std::make_unique<OpenAlDevice>(device, attributes);
    } catch (const Fault&) {
        // The constructor has already closed the device before throwing.
        return std::make_unique<SilentAudioDevice>();
    }
}

}  // namespace cw
