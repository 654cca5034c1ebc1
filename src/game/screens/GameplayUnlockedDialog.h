#pragma once

#include "engine/scenes/Dialog.h"
#include "game/screens/Introduction.h"

namespace cw {

/// Presents a feature that has just come into the game.
class GameplayUnlockedDialog : public Dialog {
public:
    static GameplayUnlockedDialog& open(Scene& scene, const Introduction& introduction);

    void onBack() override { close(); }

protected:
    bool handleCommand(std::string_view command, GameNode& sender) override;
};

}  // namespace cw
