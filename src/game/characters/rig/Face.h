#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "game/characters/rig/Cutout.h"

namespace cw {

class Table;

/// An expression, which fits every head.
struct Face {
    static Face read(const Table& record, Resources& resources);

    Cutout eyes;
    Cutout eyesWithLashes;
    Cutout brows;
    Cutout bushyBrows;
    Cutout mouth;
    /// Tears, sweat and the like.
    std::vector<Cutout> extras;
    /// False where the eyes are shut already.
    bool blinks = true;
};

using Faces = std::map<std::string, Face, std::less<>>;

}  // namespace cw
