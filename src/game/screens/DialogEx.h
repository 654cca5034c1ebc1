#pragma once

#include "engine/scenes/Dialog.h"

namespace cw {

/// A dialog that acts on its components by their names. "ok" closes it, after signing up the address in "input_email"
/// when there is one, and "like" opens the game's social page in builds that have it.
class DialogEx : public Dialog {
protected:
    void onShow() override;
    bool handleCommand(std::string_view command, GameNode& sender) override;

private:
    void confirm();
};

}  // namespace cw
