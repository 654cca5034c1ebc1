/*
 * Keeps the player's choices in `chosen`, passes each change on to the part of the engine it
 * concerns and writes them all to one file. The constructor only fills `chosen` and applies
 * nothing. A volume stays unset until it is chosen, and its getter puts the engine's default in
 * its place, so the volume setters and `save` go through the getters.
 */
#include "engine/profile/Settings.h"

#include "core/Convert.h"
#include "core/Curves.h"
#include "engine/Engine.h"
#include "engine/profile/SavedTable.h"
#include "engine/resources/Resources.h"
#include "engine/sound/SoundManager.h"
#include "engine/text/Texts.h"
#include "platform/Window.h"

namespace cw {

Settings::Choices Settings::Choices::fromTable(const Table& saved, Log& log) {
    Choices choices;
    // One setting that cannot be read keeps its default and leaves the others as they were chosen.
    const auto read = [&](std::string_view key, auto& target) {
        try {
            readField(saved, key, target);
        } catch (const Fault& damage) {
            log.warning(std::string("A setting is damaged and takes its default: ") + damage.what());
        }
    };
    read("musicVolume", choices.musicVolume);
    read("soundVolume", choices.soundVolume);
    read("fullScreen", choices.fullScreen);
    read("language", choices.language);
    return choices;
}

// Needs the engine's log and save folder to be ready. `chosen` is assigned only after the whole
// file was read, so a `Fault` leaves every default in place.
Settings::Settings(Engine& owner) : engine(owner) {
    try {
        if (const auto saved = loadTableIfThere(path())) chosen = Choices::fromTable(*saved, engine.log);
    } catch (const Fault& damage) {
        engine.log.warning(std::string("The settings are damaged: ") + damage.what());
        if (const WriteError error = setAside(path())) engine.log.error("Cannot set the settings aside: " + *error);
    }
}

double Settings::musicVolume() const {
    return volumeOr(chosen.musicVolume, "defaultMusicVolume");
}

double Settings::soundVolume() const {
    return volumeOr(chosen.soundVolume, "defaultSoundVolume");
}

// The limits apply on reading: a saved 1.5 stays in `chosen` but counts as 1, and a default is
// limited in the same way.
double Settings::volumeOr(std::optional<double> volume, std::string_view defaultName) const {
    return math::clamp(volume ? *volume : fieldOf<double>(engine.globals, defaultName), 0, 1);
}

void Settings::setMusicVolume(double volume) {
    chosen.musicVolume = volume;
    engine.sound().setMusicVolume(musicVolume());
}

void Settings::setSoundVolume(double volume) {
    chosen.soundVolume = volume;
    engine.sound().setSoundVolume(soundVolume());
}

void Settings::setFullScreen(bool on) {
    chosen.fullScreen = on;
    engine.window().setFullScreen(on);
}

void Settings::setLanguage(std::string_view code) {
    // The texts switch first, since `windowTitle` takes the title from them. If this throws, the
    // old choice stays.
    engine.texts().setLanguage(code);
    chosen.language = code;
    engine.resources().reloadLanguage();
    engine.window().setTitle(windowTitle());
}

WriteError Settings::save() const {
    // These are the volumes in effect, so a default is written like a choice and no longer follows
    // the globals once it is loaded again.
    const Table saved{{"musicVolume", musicVolume()},
                      {"soundVolume", soundVolume()},
                      {"fullScreen", chosen.fullScreen},
                      {"language", chosen.language}};
    return saveTable(saved, path(), engine.log);
}

std::string Settings::windowTitle() const {
    const auto suffix = fieldOf<std::string>(engine.globals, "BUILD_IDENTIFIER");
    return engine.texts().getText("GAME_TITLE") + (suffix.empty() ? "" : " - " + suffix);
}

std::string Settings::path() const {
    return engine.saveDir() + "/settings.dat";
}

}  // namespace cw
