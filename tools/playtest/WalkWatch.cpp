#include "playtest/WalkWatch.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "core/Curves.h"
#include "engine/Engine.h"
#include "game/characters/rig/Figure.h"
#include "game/level/BaseLevel.h"
#include "game/level/RoamingLevel.h"
#include "game/level/WalkMap.h"
#include "game/objects/Station.h"

namespace cw::playtest {
namespace {

/// A shaped path may cut this much from the kept-clear floor where it drops a corner.
constexpr double cornerCut = 12;
/// A walk that starts or ends this near to somebody's feet, as to the next seat, comes by them.
constexpr double byFeet = 40;
/// How far behind their feet somebody who sits takes the floor.
constexpr double seatDepth = 40;
/// The spacing of the points at which a picture is looked at for its base, and how high its base reaches.
constexpr double baseStep = 4;
constexpr double baseRows = 20;
/// A walk that starts or ends this near to where somebody sits comes to them or from beside them.
constexpr double besideSeat = 220;
/// The share of a seated face that a body drawn over it must cover.
constexpr double coveredFace = 0.4;
/// Feet this near to those of somebody who stands, across and in depth, are drawn on them.
constexpr double besideStander = 60;
constexpr double behindStander = 18, beforeStander = 20;
/// The floor that the feet of somebody who stands take, to either side, behind and before.
constexpr double standerHips = 36, standerHeels = 16, standerToes = 4;
/// A walk that starts or ends this near to where somebody stands comes to them or from beside them.
constexpr double byStander = 100;
/// Feet less than this before the foot of a piece's picture are drawn with the body over it, as standing at it.
constexpr double beforeFoot = 32;

/// The floor just before the foot of a piece's picture, where the feet of one who stands there are drawn with the body
/// over it; `halfWidth` of the feet counts to either side.
Rect beforeTheFoot(const Rect& base, double halfWidth) {
    return Rect::fromEdges(base.x + cornerCut - halfWidth, base.bottom(), base.right() - cornerCut + halfWidth,
                           base.bottom() + beforeFoot);
}

std::pair<int, double> depthOf(const GameNode& node) {
    return {node.layer, node.position.y + node.floor};
}

/// A bed, a seat or a table: one who walks along its foot is drawn over whoever is in it.
bool isSeat(const SpriteExt& piece) {
    return dynamic_cast<const Station*>(&piece) != nullptr;
}

}  // namespace

void WalkWatch::look() {
    const std::vector<Piece> furniture = standingFurniture();
    std::erase_if(strolls, [&](const Stroll& stroll) {
        if (stroll.walker && stroll.walker->isWalking()) return false;
        check(stroll, furniture);
        return true;
    });
    const std::map<std::string, Sitter> sitting = sitters();
    const std::map<std::string, std::pair<Vec2, bool>> standing = standers();
    wereWalking.clear();
    for (GameNode* node : level.gameLayer().children()) {
        auto* walker = dynamic_cast<Character*>(node);
        if (walker && !walker->isWalking() && walker->visible) checkStanding(*walker, furniture);
        if (!walker || !walker->isWalking() || !walker->visible) continue;
        wereWalking.insert(walker->name);
        auto known = std::ranges::find(strolls, walker, [](const Stroll& stroll) { return stroll.walker.get(); });
        if (known == strolls.end()) {
            known = strolls.insert(strolls.end(), {Handle<Character>(*walker), {walker->position}, {}});
        } else {
            known->feet.push_back(walker->position);
        }
        for (const auto& [name, sitter] : sitting) {
            if (name == walker->name) continue;
            if (sitter.feet.contains(walker->position))
                known->throughFeet.try_emplace(name, walker->position, sitter.feet);
            if (isOverFace(*walker, sitter)) known->overFaces.try_emplace(name, walker->position, sitter.seat);
        }
        for (const auto& [name, other] : standing) {
            const auto& [feet, isStill] = other;
            const Vec2 off = walker->position - feet;
            if (name == walker->name) continue;
            // Two who come by each other on their way, and one who stops just beside the walker, are no walk through
            // one who stood, until the two are apart.
            const Rect kept = WalkMap::keptClear(Rect::fromEdges(feet.x - standerHips, feet.y - standerHeels,
                                                                 feet.x + standerHips, feet.y + standerToes));
            if (!kept.contains(walker->position)) {
                known->metInPassing.erase(name);
                continue;
            }
            if (!isStill) known->metInPassing.insert(name);
            const bool isOnThem = std::abs(off.x) < besideStander && off.y > -behindStander && off.y < beforeStander;
            if (isOnThem && isStill && !known->metInPassing.contains(name))
                known->throughStanders.try_emplace(name, walker->position, feet);
        }
    }
}

std::vector<WalkWatch::Piece> WalkWatch::standingFurniture() {
    std::vector<Piece> furniture;
    // The rooms between shifts have walls and doors on the floor, which are walked through.
    const bool isWorkedIn = dynamic_cast<const RoamingLevel*>(&level) == nullptr;
    for (const GameNode* node : level.gameLayer().children()) {
        const auto* piece = dynamic_cast<const SpriteExt*>(node);
        if (!piece) continue;
        if (const std::optional<Rect> footprint = piece->blockedFloor()) {
            furniture.push_back({piece, *footprint, true, piece->visible ? drawnBase(*piece) : std::nullopt});
            continue;
        }
        // What stands on the floor is drawn by a point behind its foot, and what stands on it by one in front.
        if (!isWorkedIn || !piece->visible || piece->layer != 0 || piece->floor >= 0 || piece->z != 0) continue;
        if (dynamic_cast<const Character*>(piece)) continue;
        if (const std::optional<Rect> base = drawnBase(*piece)) furniture.push_back({piece, *base, false, {}});
    }
    return furniture;
}

std::optional<Rect> WalkWatch::drawnBase(const SpriteExt& piece) {
    const Rect box = piece.bounds();
    const auto known = drawnBases.find(piece.name);
    if (known != drawnBases.end() && known->second.bounds == box) return known->second.floor;
    const auto paints = [&](double x, double y) {
        return piece.pictureAt(piece.parent()->toGlobal({x, y}), &piece) != nullptr;
    };
    const auto paintsRow = [&](double y) {
        for (double x = box.x + baseStep / 2; x < box.right(); x += baseStep) {
            if (paints(x, y)) return true;
        }
        return false;
    };
    double front = box.bottom() - baseStep / 2;
    while (front > box.y && !paintsRow(front)) front -= baseStep;
    std::optional<Rect> floor;
    double left = box.right(), right = box.x;
    for (double y = front; y > std::max(box.y, front - baseRows); y -= baseStep) {
        for (double x = box.x + baseStep / 2; x < box.right(); x += baseStep) {
            if (!paints(x, y)) continue;
            left = std::min(left, x);
            right = std::max(right, x);
        }
    }
    const double back = piece.position.y + piece.floor;
    if (left <= right && back < front) {
        floor = Rect::fromEdges(left - baseStep / 2, back, right + baseStep / 2, front + baseStep / 2);
    }
    drawnBases[piece.name] = {box, floor};
    return floor;
}

std::map<std::string, WalkWatch::Sitter> WalkWatch::sitters() const {
    std::map<std::string, Sitter> taken;
    for (const GameNode* node : level.gameLayer().children()) {
        const auto* sitter = dynamic_cast<const Character*>(node);
        const Station* seat = sitter ? sitter->station() : nullptr;
        if (!seat || sitter->isWalking() || seat->posture != Figure::Posture::Sitting || seat->liesSideways) continue;
        // One who still hops into the seat takes no floor yet, as one who passes another takes none.
        if (sitter->figure().position != Vec2{}) continue;
        const Rect body = sitter->figure().bodyBounds();
        const Vec2 one = level.toRoom(sitter->figure(), body.topLeft()),
                   other = level.toRoom(sitter->figure(), {body.right(), body.bottom()});
        // The feet rest on the floor at the front of the seat, and the body rises behind them.
        const Rect floor = WalkMap::keptClear(Rect::fromEdges(std::min(one.x, other.x), sitter->position.y - seatDepth,
                                                              std::max(one.x, other.x), sitter->position.y));
        taken[sitter->name] = {floor.grown(-cornerCut), sitter->faceBounds(), sitter->position,
                               sitter->position.y + sitter->floor};
    }
    return taken;
}

std::map<std::string, std::pair<Vec2, bool>> WalkWatch::standers() const {
    std::map<std::string, std::pair<Vec2, bool>> standing;
    for (const GameNode* node : level.gameLayer().children()) {
        const auto* stander = dynamic_cast<const Character*>(node);
        if (!stander || !stander->visible || stander->station()) continue;
        // One who lies in a bed stands on the floor kept clear round it, and is passed as the bed is.
        if (level.presenceAt(stander->position) < 1 || !level.walkMap().isFree(stander->position)) continue;
        // One who stops as the walker comes by them is still met in passing.
        standing[stander->name] = {stander->position, !stander->isWalking() && !wereWalking.contains(stander->name)};
    }
    return standing;
}

bool WalkWatch::isOverFace(const Character& walker, const Sitter& sitter) const {
    if (walker.position.y + walker.floor <= sitter.depth) return false;
    const Rect body = walker.figure().bodyBounds();
    const Vec2 one = level.toRoom(walker.figure(), body.topLeft()),
               other = level.toRoom(walker.figure(), {body.right(), body.bottom()});
    // A person fills the middle of the box round them.
    const double middle = (one.x + other.x) / 2, halfWidth = 0.3 * std::abs(other.x - one.x);
    const Rect drawn =
        Rect::fromEdges(middle - halfWidth, std::min(one.y, other.y), middle + halfWidth, std::max(one.y, other.y));
    const Rect& face = sitter.face;
    const double across = std::min(drawn.right(), face.right()) - std::max(drawn.x, face.x),
                 down = std::min(drawn.bottom(), face.bottom()) - std::max(drawn.y, face.y);
    return across > 0 && down > 0 && across * down > coveredFace * face.width * face.height;
}

void WalkWatch::check(const Stroll& stroll, const std::vector<Piece>& furniture) const {
    for (const auto& [sitter, through] : stroll.throughFeet) {
        const auto& [feet, floor] = through;
        const Rect by = floor.grown(byFeet);
        if (by.contains(stroll.feet.front()) || by.contains(stroll.feet.back())) continue;
        level.engine().log.fault(fmt::format("{} walked through the feet of {} at {:.0f}, {:.0f}",
                                             stroll.walker ? stroll.walker->name : "somebody", sitter, feet.x, feet.y));
    }
    for (const auto& [sitter, over] : stroll.overFaces) {
        const auto& [feet, seat] = over;
        // Staff come up to whom they serve; a patient who sets off beside somebody only leaves the next seat.
        const auto isBeside = [&](Vec2 end) { return std::hypot(end.x - seat.x, end.y - seat.y) < besideSeat; };
        const bool comesToThem = !stroll.walker || !stroll.walker->isPatient;
        if (comesToThem && (isBeside(stroll.feet.front()) || isBeside(stroll.feet.back()))) continue;
        level.engine().log.fault(fmt::format("{} walked over the face of {} at {:.0f}, {:.0f}",
                                             stroll.walker ? stroll.walker->name : "somebody", sitter, feet.x, feet.y));
    }
    for (const auto& [stander, through] : stroll.throughStanders) {
        const auto& [feet, stood] = through;
        const auto isBeside = [&](Vec2 end) { return std::hypot(end.x - stood.x, end.y - stood.y) < byStander; };
        if (isBeside(stroll.feet.front()) || isBeside(stroll.feet.back())) continue;
        level.engine().log.fault(fmt::format("{} walked through {} at {:.0f}, {:.0f}",
                                             stroll.walker ? stroll.walker->name : "somebody", stander, feet.x,
                                             feet.y));
    }
    for (const auto& [piece, floor, hasFootprint, base] : furniture) {
        const Rect kept = WalkMap::keptClear(floor).grown(-cornerCut);
        if (kept.contains(stroll.feet.front()) || kept.contains(stroll.feet.back())) continue;
        const std::string walker = stroll.walker ? stroll.walker->name : "somebody";
        const Rect through = hasFootprint ? kept : floor.grown(-cornerCut);
        const auto isIn = [&](const Rect& area) {
            return std::ranges::find_if(stroll.feet, [&](Vec2 each) { return area.contains(each); });
        };
        if (const auto feet = isIn(through); feet != stroll.feet.end()) {
            level.engine().log.fault(
                fmt::format("{} walked through {} at {:.0f}, {:.0f}", walker, piece->name, feet->x, feet->y));
            continue;
        }
        // Near enough to the ends, by the side of the piece, the walk steps up to it or away.
        if (!base || !isSeat(*piece) || base->grown(byFeet).contains(stroll.feet.front()) ||
            base->grown(byFeet).contains(stroll.feet.back()))
            continue;
        if (const auto feet = isIn(beforeTheFoot(*base, 0)); feet != stroll.feet.end()) {
            level.engine().log.fault(
                fmt::format("{} walked over the foot of {} at {:.0f}, {:.0f}", walker, piece->name, feet->x, feet->y));
        }
    }
}

void WalkWatch::checkStanding(const Character& stander, const std::vector<Piece>& furniture) {
    if (stander.station() || level.presenceAt(stander.position) < 1) return;
    for (const Piece& each : furniture) {
        const SpriteExt* piece = each.sprite;
        // One who lies in a bed is put where it stands.
        if (piece == &stander || math::distance(stander.position, piece->position) < 1) continue;
        // One who stands before the foot of a bed is drawn over whoever lies in it.
        const auto* bed = dynamic_cast<const Station*>(piece);
        const bool isAtFoot = each.base && bed && bed->posture == Figure::Posture::Lying &&
                              beforeTheFoot(*each.base, standerHips).contains(stander.position);
        const bool isInside = each.floor.grown(-cornerCut).contains(stander.position);
        if (!isAtFoot && !isInside) continue;
        // Behind the piece the feet are hidden, as at a trolley that is worked from behind.
        if (depthOf(stander) < depthOf(*piece)) continue;
        if (!standersReported.emplace(stander.name, piece->name).second) continue;
        level.engine().log.fault(fmt::format("{} stood {} {} at {:.0f}, {:.0f}", stander.name,
                                             isInside ? "inside" : "at the foot of", piece->name, stander.position.x,
                                             stander.position.y));
    }
}

}  // namespace cw::playtest
