#pragma once

#include "core/ClassInfo.h"
#include "game/minigames/MinigameNode.h"

namespace cw {

/// Carries a variation's list of stages into the `BossMinigame`, which replaces it before it is ever seen.
class Boss : public MinigameNode {
public:
    static void describe(ClassInfo<Boss>& info) { info.field("games", &Boss::games); }

    std::vector<Table> games;
};

}  // namespace cw
