#pragma once

#include "engine/scenes/Dialog.h"

namespace cw {

/// A picture in the middle of the screen, with a close button in the screen's corner. A click on it closes it.
class InformationDialog : public Dialog {
public:
    void setPicture(std::string_view imageId);

protected:
    void layout() override;
    bool handleCommand(std::string_view command, GameNode& sender) override;
};

/// The same, but a click on the picture also opens the studio's cross-sell page.
class AdvertisementDialog : public InformationDialog {
protected:
    bool handleCommand(std::string_view command, GameNode& sender) override;
};

}  // namespace cw
