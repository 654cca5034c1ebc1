#pragma once

#include <optional>
#include <vector>

#include "core/Geometry.h"

namespace cw {

/// Finds the shortest way over a room's floor, round the furniture.
class WalkMap {
public:
    /// How far feet keep away from a footprint. Behind a piece its own picture hides the feet, but in front of it a
    /// body covers its lower part, and feet that come close to its base read as walking through it.
    struct Clearance {
        double sides, behind, inFront;
    };
    static constexpr Clearance clearance{36, 14, 28};
    /// The floor round a footprint that feet keep off.
    static constexpr Rect keptClear(const Rect& footprint) {
        return Rect::fromEdges(footprint.x - clearance.sides, footprint.y - clearance.behind,
                               footprint.right() + clearance.sides, footprint.bottom() + clearance.inFront);
    }

    /// `walkable` is a union of rectangles; one that reaches a side or the bottom of the room runs on beyond it. An
    /// empty list makes everything floor.
    void setFloor(const std::vector<Rect>& walkable, Vec2 roomSize);
    /// Cheap when nothing has changed. The floor round people's feet is kept clear as round furniture, but a walk
    /// that starts on it steps off it first, where by furniture it need not.
    void setFootprints(std::vector<Rect> blocked, std::vector<Rect> people = {});

    /// The corners of the way, both ends included. An end that lies off the free floor is joined in a straight line to
    /// the nearest place on it.
    std::vector<Vec2> findPath(Vec2 from, Vec2 to) const;
    /// Whether the straight line between the points keeps out of every rectangle.
    static bool isClear(Vec2 from, Vec2 to, const std::vector<Rect>& obstacles);
    bool isFree(Vec2 point) const;
    Vec2 nearestFreePoint(Vec2 point) const;
    /// Walls and padded footprints.
    const std::vector<Rect>& obstacles() const { return padded; }

private:
    void rebuild();
    void findCorners();
    void linkCorners();
    void dropEnclosedCorners();
    bool isConnected(Vec2 point) const;
    std::vector<Vec2> shortestWay(Vec2 from, Vec2 to) const;
    void cutDetourAtStart(std::vector<Vec2>& path) const;

    std::vector<Rect> walls;
    std::vector<Rect> footprints;
    std::vector<Rect> peoplesFeet;
    std::vector<Rect> padded;
    /// The points just off the obstacles' outer corners, and for each the others that it sees.
    std::vector<Vec2> corners;
    std::vector<std::vector<std::size_t>> neighbours;
};

}  // namespace cw
