#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/Files.h"

namespace cw {

class Engine;
class Log;
class Table;

/// The component `SettingsManager`: the player's choices. A setter takes effect at once; `save` makes it last.
class Settings {
public:
    /// Reads the saved settings. A damaged file gives the defaults, and is set aside; a setting that cannot be read
    /// takes its default alone.
    explicit Settings(Engine& owner);

    /// From 0 to 1.
    double musicVolume() const;
    double soundVolume() const;
    bool fullScreen() const { return chosen.fullScreen; }
    /// The language that the player chose; empty when there was no choice yet. `Texts` knows the active one.
    const std::string& language() const { return chosen.language; }

    void setMusicVolume(double volume);
    void setSoundVolume(double volume);
    void setFullScreen(bool on);
    /// Switches the texts, the images that carry text and the window's title.
    void setLanguage(std::string_view code);

    WriteError save() const;

    /// The game's title in the active language, with the build's suffix.
    std::string windowTitle() const;

private:
    struct Choices {
        std::optional<double> musicVolume;
        std::optional<double> soundVolume;
        bool fullScreen = false;
        std::string language;

        static Choices fromTable(const Table& saved, Log& log);
    };

    std::string path() const;
    double volumeOr(std::optional<double> volume, std::string_view defaultName) const;

    Engine& engine;
    Choices chosen;
};

}  // namespace cw
