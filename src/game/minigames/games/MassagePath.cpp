/*
 * Joins sprites into one path and turns a place on it into a point and a rotation. The constructor
 * passes a cursor from segment to segment, so that each starts where the one before it ended, and
 * then divides the collected weights by their sum. Points and visibility both come from a
 * segment's shareLeftAt, which keeps the front and the edge of the visible line together.
 */
#include "game/minigames/games/MassagePath.h"

#include <algorithm>

#include "core/Convert.h"
#include "core/Curves.h"
#include "engine/nodes/ThresholdSprite.h"

namespace cw {
namespace {

constexpr double quarterTurn = pi / 2;
constexpr double capWeight = 0.3;
/// The share of its image's height at which a straight weighs as much as a turn.
constexpr double straightShareOfTurn = 0.75;

std::string imageFor(const MassagePath::Line& line) {
    const char* kind = line.curve ? "curve" : !line.cap ? "straight" : line.flip ? "cap2" : "cap";
    return "massage_line_" + std::string(kind) + ":minigames";
}

}  // namespace

MassagePath::Start MassagePath::Start::fromTable(const Table& table) {
    return {makePoint(table), fieldOf(table, "r", 0)};
}

MassagePath::Line MassagePath::Line::fromTable(const Table& table) {
    return {fieldOf<bool>(table, "cap"), fieldOf<bool>(table, "curve"), fieldOf<bool>(table, "flip"),
            fieldOf<std::optional<double>>(table, "len")};
}

MassagePath::MassagePath(GameNode& parent, Start start, const std::vector<Line>& lines) {
    require(!lines.empty(), "A massage needs a path.");
    for (const Line& line : lines) addSegment(parent, line, start);
    // The total is known only now. A cap, a turn and a cap weigh 1.6 together, so the turn starts
    // at 0.1875 and takes 0.625 of the path.
    for (Segment& segment : segments) {
        segment.tw /= totalWeight;
        segment.w /= totalWeight;
    }
}

void MassagePath::addSegment(GameNode& parent, const Line& line, Start& cursor) {
    auto& sprite = parent.add<ThresholdSprite>();
    sprite.setImage(imageFor(line));
    sprite.thresholdMask = line.curve ? "massage_line_curve_mask:minigames" : "massage_line_straight_mask:minigames";
    sprite.position = cursor.position;
    sprite.rotation = cursor.r * quarterTurn;
    sprite.anchor = anchors::bottom;

    const Vec2 size = sprite.size();
    const int turn = !line.curve ? 0 : line.flip ? -1 : 1;
    sprite.scale = {math::sign(turn), line.len.value_or(size.y) / size.y};
    // A straight drawn at 1.5 times its image's height weighs 2.
    const double weight = line.curve ? 1 : line.cap ? capWeight : sprite.scale.y / straightShareOfTurn;
    segments.push_back({sprite, line, totalWeight, weight});
    totalWeight += weight;

    // The transform includes the position, rotation and scale set above, so a mirrored turn also
    // leaves on its left side.
    cursor.position = sprite.localTransform().apply(line.curve ? Vec2{size.x / 2, -size.y / 2} : Vec2{0, -size.y});
    // The modulo keeps r between 0 and 3: a left turn from 0 gives 3.
    cursor.r = static_cast<int>(math::mod(cursor.r + turn, 4));
}

// The search leaves out the last segment and falls back on it, so place 1 finds a segment too,
// whatever the rounding of the sums.
const MassagePath::Segment& MassagePath::getLineForProgress(double place) const {
    return *std::find_if(segments.begin(), segments.end() - 1,
                         [place](const Segment& segment) { return place < segment.tw + segment.w; });
}

MassagePath::Point MassagePath::getPointAlongLines(double place) const {
    place = math::clamp(place, 0, 1);
    const Segment& segment = getLineForProgress(place);
    const Sprite& sprite = *segment.sprite;
    const Vec2 size = sprite.size();
    const double covered = 1 - segment.shareLeftAt(place);
    if (!segment.line.curve) return {sprite.localTransform().apply({0, -size.y * covered}), sprite.rotation};

    // A turn is a quarter ellipse round the bottom right corner of its image.
    const double angle = covered * quarterTurn;
    const Vec2 inSprite{(1 - std::cos(angle)) * size.x / 2, -std::sin(angle) * size.y / 2};
    // The transform mirrors the point of a left turn, but the angle has to be negated here.
    return {sprite.localTransform().apply(inSprite), sprite.rotation + (segment.line.flip ? -angle : angle)};
}

void MassagePath::showFrom(double place) {
    // Segments behind the place give a share below 0 and those ahead one above 1, so clamping
    // hides or shows them whole.
    for (const Segment& segment : segments) segment.sprite->progress = math::clamp(segment.shareLeftAt(place), 0, 1);
}

GameNode& MassagePath::endCap() const {
    return *segments.back().sprite;
}

}  // namespace cw
