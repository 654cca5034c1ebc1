#pragma once

#include "engine/scenes/Dialog.h"

namespace cw {

/// Holds a shift, and offers to resume it, start it afresh or give it up.
class PauseDialog : public Dialog {
public:
    /// Its entry in `dialogs`.
    static constexpr std::string_view dialogName = "pause";

    void onBack() override { close(); }

protected:
    bool handleCommand(std::string_view command, GameNode& sender) override;
};

}  // namespace cw
