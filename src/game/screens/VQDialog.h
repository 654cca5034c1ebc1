#pragma once

#include "engine/scenes/Dialog.h"

namespace cw {

/// The popup that presents the series' next title. Its trailer and its Play button open that title's page.
class VQDialog : public Dialog {
protected:
    void onShow() override;
    void layout() override;
    bool handleCommand(std::string_view command, GameNode& sender) override;
};

}  // namespace cw
