/*
 * Ties the dialog's controls to the engine's settings. Showing it fills in the sliders and builds
 * the language buttons, whose handlers then write to the settings and save. The full screen switch
 * and the marked language are not set by those handlers but read back on every tick, so they show
 * the state that holds, whoever changed it.
 */
#include "game/screens/SettingsDialog.h"

#include "engine/Engine.h"
#include "engine/Modules.h"
#include "engine/nodes/Button.h"
#include "engine/profile/Settings.h"
#include "engine/sound/SoundManager.h"
#include "engine/text/Texts.h"
#include "game/SaveNotices.h"
#include "game/screens/Slider.h"

namespace cw {
namespace {

/// Three to a row leaves room for the longest name, "Bahasa Indonesia", at the size of the others.
constexpr int languagesPerRow = 3;
constexpr Vec2 languageStep{430, 104};

// Shared by the code that names the buttons and the code that finds the active one, so the two
// cannot drift apart.
std::string buttonNameOf(std::string_view language) {
    return "language_" + std::string(language);
}

}  // namespace

void SettingsDialog::onShow() {
    connectSliders();
    addLanguageButtons();
}

void SettingsDialog::connectSliders() {
    Settings& settings = engine().settings();
    auto& music = child<Slider>("music");
    // The value is set before the handlers are attached, so filling in the slider cannot write to
    // the settings.
    music.setValue(settings.musicVolume());
    music.onChanged = [&settings](double volume) { settings.setMusicVolume(volume); };
    music.onReleased = [this] { save(); };

    auto& sound = child<Slider>("sound");
    sound.setValue(settings.soundVolume());
    sound.onChanged = [&settings](double volume) { settings.setSoundVolume(volume); };
    // The volume follows the drag, but saving waits for the release. The sample lets the player
    // hear the new level.
    sound.onReleased = [this] {
        engine().sound().playSample("heart_gained:sound");
        save();
    };
}

void SettingsDialog::addLanguageButtons() {
    int place = 0;
    for (const std::string_view code : Modules::languages()) {
        auto& button = child("languages")
                           .add<Button>({{"setup", "language_btn"},
                                         {"name", buttonNameOf(code)},
                                         {"text", engine().texts().languageName(code)}});
        // The fifth language has place 4, so it stands in column 1 of row 1, at {430, 104}.
        const auto column = place % languagesPerRow, row = place / languagesPerRow;
        button.position = {languageStep.x * column, languageStep.y * row};
        // `code` is a view, not a copy, so the text behind `Modules::languages()` must outlive the
        // button.
        button.handlers.onClick = [this, code] {
            engine().settings().setLanguage(code);
            save();
        };
        ++place;
    }
}

void SettingsDialog::tick(double ms) {
    Dialog::tick(ms);
    // The second frame of a switch is the one that is on.
    child<Sprite>("full_screen").frame = engine().settings().fullScreen();
    const std::string active = buttonNameOf(engine().texts().language());
    child("languages").forEachDescendant<Button>([&](Button& button) { button.frame = button.name == active; });
}

bool SettingsDialog::handleCommand(std::string_view command, GameNode& sender) {
    // "back" is passed on as "close"; other commands reach the base unchanged.
    if (command != "full_screen") return Dialog::handleCommand(command == "back" ? "close" : command, sender);
    engine().settings().setFullScreen(!engine().settings().fullScreen());
    save();
    return true;
}

void SettingsDialog::save() {
    if (engine().settings().save()) showSaveFailure(engine());
}

}  // namespace cw
