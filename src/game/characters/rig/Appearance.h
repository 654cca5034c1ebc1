#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "game/characters/rig/Stance.h"

namespace cw {

/// A change that is put on over a look for a while: other clothes, something in the hands, another way to walk.
struct Appearance {
    /// Fields laid over the look's record.
    std::shared_ptr<Table> wear;
    /// Arms that stay as they are through every pose, unless they are loose.
    std::array<std::optional<Stance::Arm>, 2> arms;
    /// A loose arm joins in gestures, and takes what it holds along.
    bool isLoose = false;
    /// The poses that are shown in place of others.
    std::map<std::string, std::string> poses;
    /// Shown while standing and getting about; a gesture keeps its own.
    const Face* face = nullptr;
};

}  // namespace cw
