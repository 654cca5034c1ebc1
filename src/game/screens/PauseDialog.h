#pragma once

#include "engine/scenes/Dialog.h"

namespace cw {

/// Holds a shift, and offers to resume it, start it afresh or give it up.
class PauseDialog : public Dialog {
public:
    /// Its entry in `dialogs`.
    static constexpr std::string_view dialogName = "pause";

    void onBack() override { resume(); }
    /// Fades away over a shift that runs on at once, and lets the taps that follow reach it.
    void resume();

protected:
    bool handleCommand(std::string_view command, GameNode& sender) override;
};

}  // namespace cw
