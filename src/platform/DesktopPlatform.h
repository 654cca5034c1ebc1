#pragma once

#include <string>
#include <vector>

#include "platform/Platform.h"

namespace cw {

/// The player's own machine.
class DesktopPlatform final : public Platform {
public:
    std::unique_ptr<Window> openWindow(const WindowSettings& settings) override;
    std::unique_ptr<AudioDevice> openAudioDevice() override;
    /// Takes only http and https addresses, and never passes them through a shell.
    bool openUrl(const std::string& url) override;
    std::vector<std::string> systemLanguages() const override;
};

/// The languages of the locale variables, in the order in which gettext consults them: each of LANGUAGE's list, then
/// LC_ALL, LC_MESSAGES and LANG. "C" and "POSIX" name none.
std::vector<std::string> languagesOfEnvironment();

/// The folder "data" beside the running program.
std::string installedDataDir();

/// Puts the reason the game ended in a box, for a player who started it from the desktop and sees no error output.
/// Without a display there is no box, and nothing else happens.
void showFailure(const std::string& reason);

}  // namespace cw
