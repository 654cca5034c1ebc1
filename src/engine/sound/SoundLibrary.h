#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/AudioDevice.h"

namespace cw {

class Log;

/// Finds the packed file of a sound id and starts it on the device. What is missing or damaged is reported once and
/// gives no voice.
class SoundLibrary {
public:
    SoundLibrary(AudioDevice& device, Log& log, std::string dataDir);

    /// "name:section"; an id without a section is in "sound".
    static std::string fullId(std::string_view id);

    bool has(std::string_view id) const;
    std::unique_ptr<Voice> playSample(std::string_view id, const VoiceSettings& settings);
    std::unique_ptr<Voice> playStream(std::string_view id, const VoiceSettings& settings);
    /// The sound track of a file in the data folder.
    std::unique_ptr<Voice> playFile(std::string_view file, const VoiceSettings& settings);

private:
    std::string pathOf(std::string_view id) const;
    bool checkExists(std::string_view id);

    AudioDevice& device;
    Log& log;
    std::string dataDir;
    mutable std::map<std::string, bool, std::less<>> existing;
};

}  // namespace cw
