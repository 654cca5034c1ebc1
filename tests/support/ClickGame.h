#pragma once

#include "game/minigames/Minigame.h"

namespace cw {

/// The smallest game there is, for trying the container out: every touch scores. `MinigameTest` registers it.
class ClickGame : public MinigameNode {
protected:
    void onStart() override { minigame().onTutorialFinished(); }
    void onTouchBegin(Vec2) override { minigame().incMinigameScore(); }
};

}  // namespace cw
