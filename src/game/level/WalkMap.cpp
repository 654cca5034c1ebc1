/*
 * Turns a floor plan into a graph of corner points and finds ways along it. A change of floor or
 * footprints rebuilds everything: walls are the complement of the walkable area, footprints grow
 * by their clearance, and both end up in `padded`, whose free corners become the graph's nodes,
 * linked wherever one sees the other. A query only reads that state: it moves ends that lie off
 * the free floor onto it, runs Dijkstra's algorithm over the corners, then joins the true ends
 * back on and trims the detour there.
 */
#include "game/level/WalkMap.h"

#include <algorithm>
#include <limits>

#include "core/Curves.h"

namespace cw {
namespace {

constexpr double unreached = std::numeric_limits<double>::infinity();
constexpr double farAway = 1e6;
/// Ways keep this far off an obstacle, so that none slips through the seam between two that touch.
constexpr double skin = 1;

// Clips the line to the box one axis at a time; `enter` and `leave` are the shares of the line
// between which it is inside. From x 0 to 10, a box from 4 to 6 gives 0.4 and 0.6. A mere touch
// counts as crossing, since the comparisons include equality.
bool crosses(Vec2 from, Vec2 to, const Rect& box) {
    double enter = 0, leave = 1;
    const auto clip = [&](double start, double step, double low, double high) {
        // A line along one axis has no step on the other to divide by; there it is within the
        // box's range the whole way or not at all.
        if (step == 0) return start >= low && start <= high;
        const double a = (low - start) / step, b = (high - start) / step;
        enter = std::max(enter, std::min(a, b));
        leave = std::min(leave, std::max(a, b));
        return enter <= leave;
    };
    return clip(from.x, to.x - from.x, box.x, box.right()) && clip(from.y, to.y - from.y, box.y, box.bottom());
}

void sortUnique(std::vector<double>& numbers) {
    std::ranges::sort(numbers);
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
}

/// Everything outside the rectangles, as horizontal bands.
std::vector<Rect> complementOf(std::vector<Rect> areas) {
    std::vector<double> edges{-farAway, farAway};
    for (const Rect& area : areas) edges.insert(edges.end(), {area.y, area.bottom()});
    sortUnique(edges);
    std::ranges::sort(areas, {}, &Rect::x);

    std::vector<Rect> outside;
    for (std::size_t i = 0; i + 1 < edges.size(); ++i) {
        // No area starts or ends within a band, so each one spans its full height or misses it.
        const double top = edges[i], bottom = edges[i + 1];
        double left = -farAway;
        for (const Rect& area : areas) {
            if (area.y >= bottom || area.bottom() <= top) continue;
            if (area.x > left) outside.push_back(Rect::fromEdges(left, top, area.x, bottom));
            // The order by x and the maximum let areas overlap: 0 to 10 and then 2 to 5 leave
            // `left` at 10, not back at 5.
            left = std::max(left, area.right());
        }
        if (left < farAway) outside.push_back(Rect::fromEdges(left, top, farAway, bottom));
    }
    return outside;
}

}  // namespace

bool WalkMap::isClear(Vec2 from, Vec2 to, const std::vector<Rect>& obstacles) {
    return std::ranges::none_of(obstacles, [&](const Rect& box) { return crosses(from, to, box); });
}

void WalkMap::setFloor(const std::vector<Rect>& walkable, Vec2 roomSize) {
    std::vector<Rect> open;
    for (const Rect& area : walkable) {
        open.push_back(Rect::fromEdges(area.x <= 0 ? -farAway : area.x, area.y,
                                       area.right() >= roomSize.x ? farAway : area.right(),
                                       area.bottom() >= roomSize.y ? farAway : area.bottom()));
    }
    // No floor given means no walls; the complement of nothing would wall off everything.
    walls = open.empty() ? open : complementOf(open);
    rebuild();
}

void WalkMap::setFootprints(std::vector<Rect> blocked, std::vector<Rect> people) {
    if (blocked == footprints && people == peoplesFeet) return;
    footprints = std::move(blocked);
    peoplesFeet = std::move(people);
    rebuild();
}

// The corners are linked twice because `neighbours` holds indexes into `corners`: the first links
// show which corners belong together, and dropping some renumbers the rest.
void WalkMap::rebuild() {
    padded = walls;
    for (const Rect& box : footprints) padded.push_back(keptClear(box));
    for (const Rect& box : peoplesFeet) padded.push_back(keptClear(box));
    findCorners();
    linkCorners();
    dropEnclosedCorners();
    linkCorners();
}

void WalkMap::findCorners() {
    corners.clear();
    for (const Rect& obstacle : padded) {
        // On the edge itself a corner would see nothing, as touching an obstacle blocks a line.
        const Rect box = obstacle.grown(skin);
        for (const Vec2 corner :
             {box.topLeft(), {box.right(), box.y}, {box.x, box.bottom()}, {box.right(), box.bottom()}}) {
            if (std::abs(corner.x) < farAway && std::abs(corner.y) < farAway && isFree(corner))
                corners.push_back(corner);
        }
    }
}

void WalkMap::linkCorners() {
    neighbours.assign(corners.size(), {});
    for (std::size_t a = 0; a < corners.size(); ++a) {
        for (std::size_t b = 0; b < a; ++b) {
            if (!isClear(corners[a], corners[b], padded)) continue;
            neighbours[a].push_back(b);
            neighbours[b].push_back(a);
        }
    }
}

/// Keeps the largest connected set of corners. A pocket of floor that furniture shuts in then counts as furniture.
void WalkMap::dropEnclosedCorners() {
    std::vector<bool> isSeen(corners.size());
    std::vector<std::size_t> largest;
    for (std::size_t first = 0; first < corners.size(); ++first) {
        if (isSeen[first]) continue;
        isSeen[first] = true;
        std::vector<std::size_t> group{first};
        for (std::size_t i = 0; i < group.size(); ++i) {
            for (const std::size_t other : neighbours[group[i]]) {
                if (!isSeen[other]) group.push_back(other);
                isSeen[other] = true;
            }
        }
        // Size is the number of corners, not the area of the floor; on a tie the group found first
        // stays.
        if (group.size() > largest.size()) largest = std::move(group);
    }
    std::vector<Vec2> kept;
    for (const std::size_t index : largest) kept.push_back(corners[index]);
    corners = std::move(kept);
}

bool WalkMap::isFree(Vec2 point) const {
    return std::ranges::none_of(padded, [point](const Rect& box) { return box.contains(point); });
}

bool WalkMap::isConnected(Vec2 point) const {
    const auto sees = [&](Vec2 corner) { return isClear(point, corner, padded); };
    return isFree(point) && (corners.empty() || std::ranges::any_of(corners, sees));
}

Vec2 WalkMap::nearestFreePoint(Vec2 point) const {
    if (isConnected(point)) return point;
    // The nearest one lies straight across from the point, or where two obstacles' edges meet.
    std::vector<double> xs{point.x}, ys{point.y};
    for (const Rect& box : padded) {
        xs.insert(xs.end(), {box.x - skin, box.right() + skin});
        ys.insert(ys.end(), {box.y - skin, box.bottom() + skin});
    }
    std::ranges::stable_sort(xs, {}, [point](double x) { return std::abs(x - point.x); });
    std::ranges::stable_sort(ys, {}, [point](double y) { return std::abs(y - point.y); });

    Vec2 nearest = point;
    // This is also the limit of the search: with no connected place nearer than this, the point
    // comes back unchanged.
    double distance = farAway / 2;
    for (const double x : xs) {
        for (const double y : ys) {
            const double candidate = math::distance(point, {x, y});
            // Distances do not shrink along the sorted `ys`, so the rest of this column is no
            // nearer.
            if (candidate >= distance) break;
            if (!isConnected({x, y})) continue;
            nearest = {x, y};
            distance = candidate;
        }
    }
    return nearest;
}

std::vector<Vec2> WalkMap::shortestWay(Vec2 from, Vec2 to) const {
    if (isClear(from, to, padded)) return {from, to};
    const std::size_t none = corners.size();
    std::vector<double> length(corners.size(), unreached);
    std::vector<std::size_t> previous(corners.size(), none);
    std::vector<bool> isSettled(corners.size());
    for (std::size_t i = 0; i < corners.size(); ++i) {
        if (isClear(from, corners[i], padded)) length[i] = math::distance(from, corners[i]);
    }

    std::size_t last = none;
    double shortest = unreached;
    while (true) {
        std::size_t nearest = none;
        for (std::size_t i = 0; i < corners.size(); ++i) {
            // Corners no nearer than the best complete way cannot improve it, so the search ends
            // once none is left below it.
            if (!isSettled[i] && length[i] < (nearest == none ? shortest : length[nearest])) nearest = i;
        }
        if (nearest == none) break;
        isSettled[nearest] = true;
        const double total = length[nearest] + math::distance(corners[nearest], to);
        if (total < shortest && isClear(corners[nearest], to, padded)) {
            shortest = total;
            last = nearest;
        }
        for (const std::size_t other : neighbours[nearest]) {
            const double via = length[nearest] + math::distance(corners[nearest], corners[other]);
            if (via >= length[other]) continue;
            length[other] = via;
            previous[other] = nearest;
        }
    }

    std::vector<Vec2> way{to};
    // `previous` leads from the last corner back to the first. If no corner that was reached sees
    // `to`, `last` is still `none` and the way is just its two ends.
    for (std::size_t i = last; i != none; i = previous[i]) way.push_back(corners[i]);
    way.push_back(from);
    std::ranges::reverse(way);
    return way;
}

/// Somebody who stands close to a footprint need not first step away from it.
void WalkMap::cutDetourAtStart(std::vector<Vec2>& path) const {
    if (path.size() < 3 || isFree(path[0])) return;
    const auto isClearOf = [&](const std::vector<Rect>& obstacles) { return isClear(path[0], path[2], obstacles); };
    const auto isOnPeoplesFloor = [&](const Rect& feet) { return keptClear(feet).contains(path[0]); };
    if (std::ranges::any_of(peoplesFeet, isOnPeoplesFloor)) return;
    // The line is tested against the bare footprints, not the padded ones: somebody 10 from a
    // piece's side, within its clearance of 36, skips the step out to 37 if the line to the next
    // point misses the piece itself.
    if (isClearOf(footprints) && isClearOf(walls)) path.erase(path.begin() + 1);
}

std::vector<Vec2> WalkMap::findPath(Vec2 from, Vec2 to) const {
    if (isClear(from, to, padded)) return {from, to};
    std::vector<Vec2> path = shortestWay(nearestFreePoint(from), nearestFreePoint(to));
    if (path.front() != from) path.insert(path.begin(), from);
    if (path.back() != to) path.push_back(to);
    // Each pass trims the start and turns the path round, so the second trims the other end and
    // restores the order.
    for (int end = 0; end < 2; ++end) {
        cutDetourAtStart(path);
        std::ranges::reverse(path);
    }
    return path;
}

}  // namespace cw
