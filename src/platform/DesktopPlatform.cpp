#include "platform/DesktopPlatform.h"

#include <filesystem>

#include "platform/AudioDevice.h"
#include "platform/sdl/SdlWindow.h"

namespace cw {
namespace {

template <class T>
using SdlOwned = std::unique_ptr<T, decltype(&SDL_free)>;

}  // namespace

std::unique_ptr<Window> DesktopPlatform::openWindow(const WindowSettings& settings) {
    return std::make_unique<SdlWindow>(settings);
}

std::unique_ptr<AudioDevice> DesktopPlatform::openAudioDevice() {
    return openAlDevice();
}

bool DesktopPlatform::openUrl(const std::string& url) {
    const bool isWebAddress = url.starts_with("https://") || url.starts_with("http://");
    return isWebAddress && SDL_OpenURL(url.c_str()) == 0;
}

std::string DesktopPlatform::systemLanguage() const {
    const SdlOwned<SDL_Locale> locales(SDL_GetPreferredLocales(), SDL_free);
    return locales && locales->language ? locales->language : "";
}

std::string installedDataDir() {
    const SdlOwned<char> folder(SDL_GetBasePath(), SDL_free);
    const std::string programDir = folder ? folder.get() : "";
    const std::string beside = programDir + "data";
    const std::string shared = programDir + "../share/cresswyn/data";
    return !std::filesystem::exists(beside) && std::filesystem::exists(shared) ? shared : beside;
}

void showFailure(const std::string& reason) {
    // The reason has gone to the error output too, so a box that cannot be shown loses nothing.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Cresswyn - Dawnward", reason.c_str(), nullptr);
}

}  // namespace cw
