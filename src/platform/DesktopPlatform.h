#pragma once

#include "platform/Platform.h"

namespace cw {

/// The player's own machine.
class DesktopPlatform final : public Platform {
public:
    std::unique_ptr<Window> openWindow(const WindowSettings& settings) override;
    std::unique_ptr<AudioDevice> openAudioDevice() override;
    /// Takes only http and https addresses, and never passes them through a shell.
    bool openUrl(const std::string& url) override;
    std::string systemLanguage() const override;
};

/// The folder "data" beside the running program.
std::string installedDataDir();

}  // namespace cw
