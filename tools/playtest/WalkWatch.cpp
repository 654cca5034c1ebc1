#include "playtest/WalkWatch.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/Engine.h"
#include "game/level/BaseLevel.h"
#include "game/level/WalkMap.h"

namespace cw::playtest {
namespace {

/// The floor round a footprint that feet keep off, less what a shaped path may cut from it where it drops a corner.
Rect keptClear(const Rect& footprint) {
    constexpr double cut = 12;
    const WalkMap::Clearance& clearance = WalkMap::clearance;
    return Rect::fromEdges(footprint.x - clearance.sides + cut, footprint.y - clearance.behind + cut,
                           footprint.right() + clearance.sides - cut, footprint.bottom() + clearance.inFront - cut);
}

}  // namespace

void WalkWatch::look() {
    std::erase_if(strolls, [&](const Stroll& stroll) {
        if (stroll.walker && stroll.walker->isWalking()) return false;
        check(stroll);
        return true;
    });
    for (GameNode* node : level.gameLayer().children()) {
        auto* walker = dynamic_cast<Character*>(node);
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
        const Rect kept = keptClear(*footprint);
        if (kept.contains(stroll.feet.front()) || kept.contains(stroll.feet.back())) continue;
        const auto through = std::ranges::find_if(stroll.feet, [&](Vec2 feet) { return kept.contains(feet); });
        if (through == stroll.feet.end()) continue;
        level.engine().log.fault(fmt::format("{} walked through {} at {:.0f}, {:.0f}",
                                             stroll.walker ? stroll.walker->name : "somebody", piece->name, through->x,
                                             through->y));
    }
}

}  // namespace cw::playtest
