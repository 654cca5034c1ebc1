#pragma once

#include <AL/al.h>
#include <AL/alc.h>

#include <map>

#include "platform/AudioDevice.h"

namespace cw {

/// Plays through OpenAL Soft. Its context is the process's current one, so only one may be open at a time.
class OpenAlDevice final : public AudioDevice {
public:
    /// Takes over an open device. Throws a `Fault`, and closes it, when no context with the attributes can be made.
    explicit OpenAlDevice(ALCdevice* opened, const ALCint* attributes = nullptr);
    ~OpenAlDevice() override;

    std::unique_ptr<Voice> playSample(const std::string& path, const VoiceSettings& settings) override;
    std::unique_ptr<Voice> playStream(const std::string& path, const VoiceSettings& settings) override;

private:
    ALuint bufferFor(const std::string& path);

    ALCdevice* device;
    ALCcontext* context;
    std::map<std::string, ALuint> sampleBuffers;
};

}  // namespace cw
