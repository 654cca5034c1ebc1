#include "playtest/story/StageWatch.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <fmt/core.h>

#include "engine/Engine.h"
#include "game/characters/Character.h"
#include "game/characters/rig/Figure.h"
#include "game/level/BaseLevel.h"
#include "game/level/StoryMode.h"
#include "game/objects/Station.h"

namespace cw::playtest {
namespace {

/// Feet this far in front of a piece's floor still stand at it.
constexpr double frontReach = 75;
/// Before a seat the bodies of those who sit rise over it, so that feet further in front still stand against it.
constexpr double seatFrontReach = 100;
/// The share of the body that may be drawn over a piece at which it stands, as an elbow may.
constexpr double overlapTolerance = 0.06;
/// Feet this little above the top of a piece's picture seem to stand on it, and so do those that it covers no higher
/// than this.
constexpr double onTopReach = 48;
constexpr double coveredLegs = 12;
constexpr double scanStep = 4;
/// The spacing of the points at which pictures are looked at.
constexpr int columns = 9;
constexpr int rows = 12;

/// Where a person is drawn, in the room.
Rect drawnBody(const BaseLevel& level, const Character& person) {
    const Rect body = person.figure().bodyBounds();
    const Vec2 one = level.toRoom(person.figure(), body.topLeft()),
               other = level.toRoom(person.figure(), {body.right(), body.bottom()});
    const double middle = (one.x + other.x) / 2, halfWidth = 0.4 * std::abs(other.x - one.x);
    return Rect::fromEdges(middle - halfWidth, std::min(one.y, other.y), middle + halfWidth, std::max(one.y, other.y));
}

bool paints(const BaseLevel& level, const SpriteExt& piece, Vec2 room) {
    return piece.pictureAt(level.toGlobal(room), &piece) != nullptr;
}

/// The share of the body that the piece's picture lies under.
double shareOver(const BaseLevel& level, const SpriteExt& piece, const Rect& body) {
    const Rect box = piece.bounds();
    const Vec2 one = level.toRoom(*piece.parent(), box.topLeft()),
               other = level.toRoom(*piece.parent(), {box.right(), box.bottom()});
    if (!Rect::fromEdges(one.x, one.y, other.x, other.y).overlaps(body)) return 0;
    int painted = 0;
    for (int column = 0; column < columns; ++column) {
        for (int row = 0; row < rows; ++row) {
            const Vec2 at{body.x + body.width * (column + 0.5) / columns, body.y + body.height * (row + 0.5) / rows};
            painted += paints(level, piece, at) ? 1 : 0;
        }
    }
    return double(painted) / (columns * rows);
}

/// Whether the top of the piece's picture lies at the feet, a little above or below them, so that they seem to stand
/// on it; a piece that covers the legs higher up stands before them.
bool isUnderFeet(const BaseLevel& level, const SpriteExt& piece, Vec2 feet, double width) {
    for (double y = feet.y - coveredLegs; y <= feet.y + onTopReach; y += scanStep) {
        for (int column = 0; column < 3; ++column) {
            if (paints(level, piece, {feet.x + width * (column - 1) / 4, y})) return y > feet.y - coveredLegs;
        }
    }
    return false;
}

bool isSeat(const SpriteExt& piece) {
    const auto* station = dynamic_cast<const Station*>(&piece);
    return station && station->posture == Figure::Posture::Sitting;
}

/// Whether somebody stands idle on their feet: not in a seat, on a bed or the floor, nor at work on a thing in reach.
bool isStanding(const Character& person) {
    if (person.figure().posture != Figure::Posture::Standing) return false;
    const std::string& pose = person.currentAnimation();
    return std::ranges::none_of(std::array{"sit", "lay", "sleep", "work"},
                                [&](const char* kind) { return pose.find(kind) != std::string::npos; });
}

}  // namespace

void StageWatch::look(double bars) {
    for (GameNode* node : level.gameLayer().children()) {
        const auto* stander = dynamic_cast<const Character*>(node);
        if (!stander || !stander->visible || stander->alpha < 1 || stander->isWalking() || stander->station()) continue;
        if (level.presenceAt(stander->position) < 1) continue;
        if (isStanding(*stander)) checkFurniture(*stander);
        if (bars > 0.9) checkBars(*stander, StoryMode::barHeight * bars);
    }
}

void StageWatch::checkFurniture(const Character& stander) {
    const Vec2 feet = stander.position;
    const Rect body = drawnBody(level, stander);
    const auto depth = [](const GameNode& node) { return std::pair(node.layer, node.position.y + node.floor); };
    // Feet that something before them hides, as a jar on a table may, stand behind it.
    const bool areFeetHidden = std::ranges::any_of(level.gameLayer().children(), [&](const GameNode* node) {
        const auto* piece = dynamic_cast<const SpriteExt*>(node);
        return piece && piece != &stander && piece->visible && !dynamic_cast<const Character*>(piece) &&
               depth(stander) < depth(*piece) && paints(level, *piece, {feet.x, feet.y - coveredLegs});
    });
    for (const GameNode* node : level.gameLayer().children()) {
        const auto* piece = dynamic_cast<const SpriteExt*>(node);
        if (!piece || piece == &stander || !piece->visible || dynamic_cast<const Character*>(piece)) continue;
        if (piece->layer != stander.layer) continue;
        // What stands on a piece, as the instruments on a trolley do, is drawn in front of it and takes no floor.
        const std::optional<Rect> floor = piece->blockedFloor();
        const char* how = nullptr;
        if (depth(stander) < depth(*piece)) {
            if (!areFeetHidden && isUnderFeet(level, *piece, feet, body.width)) how = "on";
        } else if (!floor) {
            continue;
        } else if (floor->contains(feet)) {
            how = "on";
        } else if (feet.y >= floor->y && feet.y <= floor->bottom() + (isSeat(*piece) ? seatFrontReach : frontReach) &&
                   shareOver(level, *piece, body) > overlapTolerance) {
            how = "against";
        }
        if (!how || !reported.emplace(stander.name, piece->name).second) continue;
        level.engine().log.fault(
            fmt::format("{} stood {} {} at {:.0f}, {:.0f}", stander.name, how, piece->name, feet.x, feet.y));
    }
}

void StageWatch::checkBars(const Character& stander, double barHeight) {
    const Rect face = stander.faceBounds();
    const Vec2 top = level.toGlobal(face.topLeft()), bottom = level.toGlobal({face.right(), face.bottom()});
    const Vec2 screen = level.engine().unitSize();
    if (bottom.x < 0 || top.x > screen.x || (top.y >= barHeight && bottom.y <= screen.y - barHeight)) return;
    // Only somebody who is seen between the bars is cut off by them; one who waits behind a wall or off the screen is
    // not.
    const Rect body = drawnBody(level, stander);
    const auto isSeenAt = [&](double y) {
        const Vec2 at = level.toGlobal({body.center().x, y});
        if (at.y < barHeight || at.y > screen.y - barHeight) return false;
        const GameNode* seen = level.pictureAt(at);
        while (seen && seen != &stander) seen = seen->parent();
        return seen != nullptr;
    };
    bool isOnStage = false;
    for (double y = body.y; y <= body.bottom() && !isOnStage; y += body.height / rows) isOnStage = isSeenAt(y);
    if (!isOnStage || !reported.emplace(stander.name, "the bars").second) return;
    level.engine().log.fault(fmt::format("The face of {} lay under the bars at {:.0f}, {:.0f}", stander.name,
                                         stander.position.x, stander.position.y));
}

}  // namespace cw::playtest
