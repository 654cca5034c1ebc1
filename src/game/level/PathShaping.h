#pragma once

#include <vector>

#include "core/Geometry.h"

namespace cw {

class Table;

/// The constant `pathSettings`.
struct PathSettings {
    static PathSettings fromTable(const Table& table);

    /// Slanting takes out the corners that nobody would bother to walk.
    bool doSlanting = false;
    /// A corner goes when it lies within `maxAxisDelta` of the line between its neighbours and bends by no more than
    /// `maxSlope`, or when it lies within `maxPointDelta` of a neighbour.
    double maxAxisDelta = 0;
    double maxSlope = 0;
    double maxPointDelta = 0;

    /// Rounding replaces the remaining corners with arcs.
    bool doRounding = false;
    double roundingRadius = 0;
    double anglePerArcPoint = pi;
};

/// Both ends stay where they are.
std::vector<Vec2> shapePath(std::vector<Vec2> path, const PathSettings& settings);

}  // namespace cw
