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

}  // namespace cw::playtest
