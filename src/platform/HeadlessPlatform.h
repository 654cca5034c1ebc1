#pragma once

#include <string>
#include <vector>

#include "platform/Platform.h"

namespace cw {

struct HeadlessSettings {
    /// The window's size in pixels, whatever the game asks for.
    int width = 1280;
    int height = 720;
    /// Whether frames can be captured. They are drawn by the real renderer, without a display.
    bool rendersPictures = false;
};

/// A short sound that was asked for, as it would have been heard.
struct PlayedSample {
    std::string file;
    double gain = 1;
    double pitch = 1;
};

/// A machine with no display, speakers or browser, for tests and tools.
class HeadlessPlatform final : public Platform {
public:
    explicit HeadlessPlatform(const HeadlessSettings& headlessSettings = {}) : settings(headlessSettings) {}

    std::unique_ptr<Window> openWindow(const WindowSettings& asked) override;
    std::unique_ptr<AudioDevice> openAudioDevice() override;
    bool openUrl(const std::string& url) override;
    std::vector<std::string> systemLanguages() const override { return languages; }

    std::vector<std::string> languages{"en"};
    std::vector<std::string> openedUrls;
    /// The short sounds asked for, in order, though none is heard.
    std::vector<PlayedSample> playedSamples;

private:
    HeadlessSettings settings;
};

}  // namespace cw
