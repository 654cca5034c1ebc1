#pragma once

#include "engine/scenes/Scene.h"

namespace cw {

/// The main menu: dawn over the hospital, with the buttons to play, to the settings and to quit.
class TitleScene : public Scene {
public:
    void init(const Table& desc) override;
    void onEntered() override;
    void onBack() override;
    /// Unless a dialog is open over it: the endless mode's games are played in one.
    bool onlyWaitsForPlayer() const override { return !topDialog(); }

protected:
    void tick(double ms) override;
    bool handleCommand(std::string_view command, GameNode& sender) override;
};

}  // namespace cw
