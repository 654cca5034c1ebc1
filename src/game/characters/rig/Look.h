#pragma once

#include <array>

#include "game/characters/rig/Cutout.h"

namespace cw {

class Table;

/// The proportions of a body, as factors on those of the normal build.
struct Build {
    static Build fromTable(const Table& record);

    double legs = 1;
    double torso = 1;
    double width = 1;
    double limbs = 1;
    double head = 1;
    /// Degrees by which the back is bent.
    double stoop = 0;
};

/// How much of an arm or a leg the cloth covers.
enum class Cover { Long, Short, None };

constexpr auto enumNames(Cover) {
    return std::array{"long", "short", "none"};
}

/// What somebody looks like: a record of script/people with its pieces looked up.
struct Look {
    struct Piece {
        Cutout cutout;
        Color color;
    };
    struct Cloth {
        Cover cover = Cover::Long;
        Color color;
    };

    static Look read(const Table& record, const Table& builds, Resources& resources);

    Build build;
    Color skin;
    bool hasLashes = false;
    bool hasBushyBrows = false;
    Cutout head;
    Piece hair, tail, marks, beard, mask, glasses, hat;
    Piece top, skirt, coat, neckwear, shoes;
    Cloth sleeves, legs;
};

}  // namespace cw
