#pragma once

#include "engine/scenes/Dialog.h"

namespace cw {

/// A dialog that only shows its components; its button "ok" closes it too.
class DialogEx : public Dialog {
protected:
    bool handleCommand(std::string_view command, GameNode& sender) override {
        return Dialog::handleCommand(command == "ok" ? "close" : command, sender);
    }
};

}  // namespace cw
