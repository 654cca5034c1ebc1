/*
 * Connects the game to the player's desktop, mostly through SDL: window, sound, web addresses,
 * languages, data folder and failure box. Languages come from the locale variables first and the
 * system's list after them, so the earlier entries are the stronger wish.
 */
#include "platform/DesktopPlatform.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <ranges>
#include <string_view>

#include "platform/AudioDevice.h"
#include "platform/sdl/SdlWindow.h"

namespace cw {
namespace {

// The deleter is a function pointer, so each owner has to be given SDL_free when it is made.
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

std::vector<std::string> DesktopPlatform::systemLanguages() const {
    std::vector<std::string> languages = languagesOfEnvironment();
    // Where no variable says, as on most desktops other than Linux, the system's own list does.
    const SdlOwned<SDL_Locale> locales(SDL_GetPreferredLocales(), SDL_free);
    // SDL ends the list with an entry whose language is null; the list itself may be null too.
    for (const SDL_Locale* locale = locales.get(); locale && locale->language; ++locale) {
        languages.emplace_back(locale->language);
    }
    return languages;
}

std::vector<std::string> languagesOfEnvironment() {
    const auto languageOf = [](std::string_view locale) {
        // "pt_BR.UTF-8" is cut at the "_" and gives "pt"; a name without any of these marks stays
        // whole.
        std::string code(locale.substr(0, locale.find_first_of("_.@")));
        // The unsigned char matters: `tolower` is undefined for negative values.
        std::ranges::transform(code, code.begin(), [](unsigned char c) { return std::tolower(c); });
        return code == "c" || code == "posix" ? "" : code;
    };
    // Repeats are kept: LANGUAGE "de:en" with LANG "de_DE.UTF-8" gives de, en, de.
    std::vector<std::string> languages;
    const auto add = [&](std::string_view locale) {
        if (std::string code = languageOf(locale); !code.empty()) languages.push_back(std::move(code));
    };
    if (const char* list = std::getenv("LANGUAGE")) {
        for (const auto part : std::views::split(std::string_view(list), ':'))
            add(std::string_view(part.begin(), part.end()));
    }
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* locale = std::getenv(variable)) add(locale);
    }
    return languages;
}

std::string installedDataDir() {
    const SdlOwned<char> folder(SDL_GetBasePath(), SDL_free);
    // SDL's path ends with a separator, so names are appended directly. Without one, the paths are
    // relative to the working folder.
    const std::string programDir = folder ? folder.get() : "";
    const std::string beside = programDir + "data";
    const std::string shared = programDir + "../share/cresswyn/data";
    // The shared folder is taken only if it exists and the near one does not. With neither, the
    // near path is returned, so the result may name a folder that is not there.
    return !std::filesystem::exists(beside) && std::filesystem::exists(shared) ? shared : beside;
}

void showFailure(const std::string& reason) {
    // The reason has gone to the error output too, so a box that cannot be shown loses nothing.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Cresswyn - Dawnward", reason.c_str(), nullptr);
}

}  // namespace cw
