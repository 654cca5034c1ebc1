#pragma once

#include <string_view>

#include "game/minigames/Minigame.h"

namespace cw {

/// Something that the heroine says during the boss battle.
struct BossLine {
    /// Empty keeps the emotion she is showing.
    std::string_view emotion;
    std::string_view textId;
    Minigame::Answer button = Minigame::Answer::None;
};

inline void sayBossLine(Minigame& container, const BossLine& line) {
    if (!line.emotion.empty()) container.setResidentEmotion(line.emotion);
    container.showResidentMessage(line.textId, 1, line.button, Vec2{50, 425});
}

}  // namespace cw
