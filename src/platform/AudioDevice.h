#pragma once

#include <memory>
#include <string>

namespace cw {

struct VoiceSettings {
    double gain = 1;
    /// A factor of the playing speed: 2 is an octave up.
    double pitch = 1;
    /// From -1, left, to 1, right. Stereo files are not panned.
    double pan = 0;
    bool looping = false;
};

/// One sound that is being played. Destroying the voice stops it, and it must go before its device does.
class Voice {
public:
    virtual ~Voice() = default;

    virtual void setGain(double gain) = 0;
    /// Keeps a stream fed; call it every frame. Returns false once the sound has played to its end.
    virtual bool update() = 0;
};

/// Plays Ogg Vorbis files. Playing throws a `Fault` for a file that cannot be decoded, and gives null when nothing
/// will be heard: the device is silent, or all its voices are busy.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    /// For short sounds: the file is decoded whole at its first use, and kept.
    virtual std::unique_ptr<Voice> playSample(const std::string& path, const VoiceSettings& settings) = 0;
    /// For long ones: the file is decoded as it plays. It may be a movie, whose sound track is then played.
    virtual std::unique_ptr<Voice> playStream(const std::string& path, const VoiceSettings& settings) = 0;
};

/// The headless twin: it reads no file and plays nothing.
class SilentAudioDevice final : public AudioDevice {
public:
    std::unique_ptr<Voice> playSample(const std::string&, const VoiceSettings&) override { return nullptr; }
    std::unique_ptr<Voice> playStream(const std::string&, const VoiceSettings&) override { return nullptr; }
};

/// The machine's sound output, or a silent device when it has none.
std::unique_ptr<AudioDevice> openAlDevice();

}  // namespace cw
