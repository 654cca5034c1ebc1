/*
 * Turns a sound id into the path of an .ogg file below the data folder and asks the audio device
 * to start it. Ids pass a cached existence check first, and the start itself runs inside the log's
 * guard. Callers must expect a null voice.
 */
#include "engine/sound/SoundLibrary.h"

#include <filesystem>

#include "core/Log.h"

namespace cw {

SoundLibrary::SoundLibrary(AudioDevice& device, Log& log, std::string dataDir)
    : device(device), log(log), dataDir(std::move(dataDir)) {}

std::string SoundLibrary::fullId(std::string_view id) {
    return std::string(id) + (id.find(':') == std::string_view::npos ? ":sound" : "");
}

bool SoundLibrary::has(std::string_view id) const {
    // Both outcomes are remembered, so a file added after the first question stays missing for
    // this instance.
    if (const auto known = existing.find(id); known != existing.end()) return known->second;
    std::error_code ignored;
    return existing[std::string(id)] = std::filesystem::is_regular_file(pathOf(id), ignored);
}

std::unique_ptr<Voice> SoundLibrary::playSample(std::string_view id, const VoiceSettings& settings) {
    std::unique_ptr<Voice> voice;
    if (checkExists(id)) log.guard([&] { voice = device.playSample(pathOf(id), settings); });
    return voice;
}

std::unique_ptr<Voice> SoundLibrary::playStream(std::string_view id, const VoiceSettings& settings) {
    std::unique_ptr<Voice> voice;
    if (checkExists(id)) log.guard([&] { voice = device.playStream(pathOf(id), settings); });
    return voice;
}

std::unique_ptr<Voice> SoundLibrary::playFile(std::string_view file, const VoiceSettings& settings) {
    std::unique_ptr<Voice> voice;
    log.guard([&] { voice = device.playStream(dataDir + "/" + std::string(file), settings); });
    return voice;
}

std::string SoundLibrary::pathOf(std::string_view id) const {
    const std::string full = fullId(id);
    // The last colon splits name from section: "door" becomes "door:sound" and its path ends in
    // /audio/sound/door.ogg.
    const std::size_t colon = full.rfind(':');
    return dataDir + "/audio/" + full.substr(colon + 1) + "/" + full.substr(0, colon) + ".ogg";
}

bool SoundLibrary::checkExists(std::string_view id) {
    if (has(id)) return true;
    log.fault("Missing sound: " + fullId(id));
    return false;
}

}  // namespace cw
