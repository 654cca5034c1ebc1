#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/Window.h"

namespace cw {

class AudioDevice;

/// The machine the game runs on: the desktop, or its headless twin.
class Platform {
public:
    virtual ~Platform() = default;

    /// Throws a `Fault` with a one-line reason when there is no display.
    virtual std::unique_ptr<Window> openWindow(const WindowSettings& settings) = 0;
    /// Never fails: without sound hardware the device is silent.
    virtual std::unique_ptr<AudioDevice> openAudioDevice() = 0;
    /// Hands a web address to the player's browser.
    virtual bool openUrl(const std::string& url) = 0;
    /// The languages that the player prefers, the most wanted first, as two-letter codes.
    virtual std::vector<std::string> systemLanguages() const = 0;
};

}  // namespace cw
