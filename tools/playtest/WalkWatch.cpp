#include "playtest/WalkWatch.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/Engine.h"
#include "game/level/BaseLevel.h"
#include "game/level/WalkMap.h"

namespace cw::playtest {
namespace {

/// A shaped path may cut this much from the kept-clear floor where it drops a corner.
constexpr double cornerCut = 12;

}  // namespace

void WalkWatch::look() {
    std::erase_if(strolls, [&](const Stroll& stroll) {
        if (stroll.walker && stroll.walker->isWalking()) return false;
        check(stroll);
        return true;
    });
    for (GameNode* node : level.gameLayer().children()) {
        auto* walker = dynamic_cast<Character*>(node);
        if (walker && !walker->isWalking() && walker->visible) checkStanding(*walker);
        if (!walker || !walker->isWalking() || !walker->visible) continue;
        const auto known = std::ranges::find(strolls, walker, [](const Stroll& stroll) { return stroll.walker.get(); });
        if (known == strolls.end()) {
            strolls.push_back({Handle<Character>(*walker), {walker->position}});
        } else {
            known->feet.push_back(walker->position);
        }
    }
}

void WalkWatch::check(const Stroll& stroll) const {
    for (const GameNode* node : level.gameLayer().children()) {
        const auto* piece = dynamic_cast<const SpriteExt*>(node);
        const std::optional<Rect> footprint = piece ? piece->blockedFloor() : std::nullopt;
        if (!footprint) continue;
        const Rect kept = WalkMap::keptClear(*footprint).grown(-cornerCut);
        if (kept.contains(stroll.feet.front()) || kept.contains(stroll.feet.back())) continue;
        const auto through = std::ranges::find_if(stroll.feet, [&](Vec2 feet) { return kept.contains(feet); });
        if (through == stroll.feet.end()) continue;
        level.engine().log.fault(fmt::format("{} walked through {} at {:.0f}, {:.0f}",
                                             stroll.walker ? stroll.walker->name : "somebody", piece->name, through->x,
                                             through->y));
    }
}

void WalkWatch::checkStanding(const Character& stander) {
    if (stander.station() || level.presenceAt(stander.position) < 1) return;
    for (const GameNode* node : level.gameLayer().children()) {
        const auto* piece = dynamic_cast<const SpriteExt*>(node);
        const std::optional<Rect> footprint = piece ? piece->blockedFloor() : std::nullopt;
        if (!footprint || piece == &stander || !footprint->grown(-cornerCut).contains(stander.position)) continue;
        // Behind the piece the feet are hidden, as at a trolley that is worked from behind.
        const auto depth = [](const GameNode& node) { return std::pair(node.layer, node.position.y + node.floor); };
        if (depth(stander) < depth(*piece)) continue;
        if (!standersReported.emplace(stander.name, piece->name).second) continue;
        level.engine().log.fault(fmt::format("{} stood inside {} at {:.0f}, {:.0f}", stander.name, piece->name,
                                             stander.position.x, stander.position.y));
    }
}

}  // namespace cw::playtest
