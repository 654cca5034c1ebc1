#pragma once

#include <string_view>

#include "game/minigames/Minigame.h"
#include "game/minigames/MinigameNode.h"

namespace cw {

/// Something that the heroine says during the boss battle.
struct BossLine {
    /// Empty keeps the emotion she is showing.
    std::string_view emotion;
    /// Empty for a look without words.
    std::string_view textId;
    Minigame::Answer button = Minigame::Answer::None;
};

inline void sayBossLine(Minigame& container, const BossLine& line) {
    if (!line.emotion.empty()) container.setResidentEmotion(line.emotion);
    if (!line.textId.empty()) container.showResidentMessage(line.textId, 1, line.button, Vec2{50, 425});
}

/// Takes at most one step: she stops talking once the work has begun, and says `late` from the progress `lateFrom` on.
inline void followBossProgress(MinigameNode& stage, double progress, double lateFrom = 0.8,
                               const BossLine& late = {"accusing"}) {
    constexpr double begun = 0.01;
    Minigame& container = stage.minigame();
    if (stage.boss == 0 && progress >= begun) {
        stage.boss = 1;
        container.removeResidentMessage();
        container.setResidentEmotion("recover");
    } else if (stage.boss == 1 && progress >= lateFrom) {
        stage.boss = 2;
        sayBossLine(container, late);
    }
}

}  // namespace cw
