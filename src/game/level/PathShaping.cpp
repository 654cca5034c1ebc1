/*
 * Turns a walking path into one with fewer and softer corners. Slanting drops corners that hardly
 * matter, then rounding replaces those left with points along arcs; either step can be switched
 * off. Both copy the first and last point unchanged and work only on the corners between.
 */
#include "game/level/PathShaping.h"

#include <algorithm>

#include "core/Convert.h"
#include "core/Curves.h"

namespace cw {
namespace {

constexpr double slightestTurn = 0.01;

bool isNeedless(Vec2 before, Vec2 corner, Vec2 after, const PathSettings& settings) {
    const double in = math::distance(before, corner), out = math::distance(corner, after);
    if (std::min(in, out) <= settings.maxPointDelta) return true;
    // A turn of a right angle or more stays. Past this line the two legs point broadly the same
    // way, so the neighbours cannot coincide and the division below is by more than 0.
    if (dot(corner - before, after - corner) <= 0) return false;
    // The corner's distance from the straight line between its neighbours: for (0,0), (50,2),
    // (100,0) it is 200 / 100 = 2, and the slope is about 2 / 50 = 0.04.
    const double offLine = std::abs(cross(after - before, corner - before)) / math::distance(before, after);
    return offLine <= settings.maxAxisDelta && offLine / std::max(in, out) <= settings.maxSlope;
}

std::vector<Vec2> slanted(const std::vector<Vec2>& path, const PathSettings& settings) {
    std::vector<Vec2> kept{path.front()};
    for (std::size_t i = 1; i + 1 < path.size(); ++i) {
        // Measures from the last corner kept, not from the previous point, because that is where
        // the new leg will start.
        if (!isNeedless(kept.back(), path[i], path[i + 1], settings)) kept.push_back(path[i]);
    }
    kept.push_back(path.back());
    return kept;
}

void addArc(std::vector<Vec2>& path, Vec2 before, Vec2 corner, Vec2 after, const PathSettings& settings) {
    const Vec2 in = corner - before, out = after - corner;
    const double turn = std::atan2(cross(in, out), dot(in, out)), angle = std::abs(turn);
    // Near 0 or a half turn the tangent below tends to 0 or to infinity, so the corner stays a
    // plain point. A leg of length 0 gives a turn of 0 and also ends here, before the division by
    // its length.
    if (angle < slightestTurn || angle > pi - slightestTurn) return path.push_back(corner);

    // The arc may use half of each leg, since the next corner needs the other half.
    const double tangent = std::tan(angle / 2);
    // How far before the corner the arc begins. A right angle with radius 20 gives 20; if the
    // shorter leg is 30 long it gives 15, and the radius shrinks to 15 with it.
    const double lead =
        std::min({settings.roundingRadius * tangent, math::magnitude(in) / 2, math::magnitude(out) / 2});
    const Vec2 heading = in / math::magnitude(in), start = corner - heading * lead;
    const Vec2 centre = start + Vec2{-heading.y, heading.x} * (math::sign(turn) * lead / tangent);
    // Rounded up, so no step turns further than the setting: a right angle at 0.5 per point takes
    // 4 steps and adds 5 points, both ends of the arc included.
    const int steps = static_cast<int>(std::ceil(angle / settings.anglePerArcPoint));
    for (int step = 0; step <= steps; ++step) {
        path.push_back(centre + Transform::rotation(turn * step / steps).apply(start - centre));
    }
}

std::vector<Vec2> rounded(const std::vector<Vec2>& path, const PathSettings& settings) {
    std::vector<Vec2> smooth{path.front()};
    for (std::size_t i = 1; i + 1 < path.size(); ++i) addArc(smooth, path[i - 1], path[i], path[i + 1], settings);
    smooth.push_back(path.back());
    return smooth;
}

}  // namespace

PathSettings PathSettings::fromTable(const Table& table) {
    PathSettings settings;
    readField(table, "doSlanting", settings.doSlanting);
    readField(table, "maxAxisDelta", settings.maxAxisDelta);
    readField(table, "maxSlope", settings.maxSlope);
    readField(table, "maxPointDelta", settings.maxPointDelta);
    readField(table, "doRounding", settings.doRounding);
    readField(table, "roundingRadius", settings.roundingRadius);
    readField(table, "anglePerArcPoint", settings.anglePerArcPoint);
    return settings;
}

std::vector<Vec2> shapePath(std::vector<Vec2> path, const PathSettings& settings) {
    // Fewer than three points have no corner, and the helpers need a first and a last point.
    if (path.size() < 3) return path;
    // Slanting goes first, because the legs it lengthens leave more room for the arcs.
    if (settings.doSlanting) path = slanted(path, settings);
    return settings.doRounding ? rounded(path, settings) : path;
}

}  // namespace cw
