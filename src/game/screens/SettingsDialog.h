#pragma once

#include "engine/scenes/Dialog.h"

namespace cw {

/// Music, sound, full screen and language. Every change takes effect and is saved at once. The button of a language is
/// named "language_" and its code.
class SettingsDialog : public Dialog {
protected:
    void onShow() override;
    void tick(double ms) override;
    bool handleCommand(std::string_view command, GameNode& sender) override;

private:
    void connectSliders();
    void addLanguageButtons();
    void save();
};

}  // namespace cw
