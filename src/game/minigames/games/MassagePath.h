#pragma once

#include <optional>
#include <vector>

#include "core/Geometry.h"
#include "core/Handle.h"

namespace cw {

class GameNode;
class Table;
class ThresholdSprite;

/// The line that a massage follows, laid out from caps, straights and quarter turns. A place on it runs from 0 at its
/// start to 1 at its end, by the weights of the segments.
class MassagePath {
public:
    struct Start {
        Vec2 position;
        /// Quarter turns clockwise from up.
        int r = 0;

        static Start fromTable(const Table& table);
    };
    struct Line {
        bool cap = false;
        bool curve = false;
        /// Makes a cap the end cap, and a turn go left.
        bool flip = false;
        std::optional<double> len;

        static Line fromTable(const Table& table);
    };
    struct Point {
        Vec2 position;
        double rotation = 0;
    };

    /// Adds the segments to `parent`, in whose space all points are.
    MassagePath(GameNode& parent, Start start, const std::vector<Line>& lines);

    Point getPointAlongLines(double place) const;
    /// Hides what lies before the place.
    void showFrom(double place);
    GameNode& endCap() const;
    /// A quarter turn weighs 1.
    double totalW() const { return totalWeight; }

private:
    struct Segment {
        Handle<ThresholdSprite> sprite;
        Line line;
        /// Its start and its weight, as shares of the whole.
        double tw = 0;
        double w = 0;

        double shareLeftAt(double place) const { return 1 - (place - tw) / w; }
    };

    void addSegment(GameNode& parent, const Line& line, Start& cursor);
    const Segment& getLineForProgress(double place) const;

    std::vector<Segment> segments;
    double totalWeight = 0;
};

}  // namespace cw
