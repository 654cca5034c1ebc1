#include "playtest/players/Perception.h"

#include <algorithm>
#include <array>

#include "engine/scenes/Scene.h"
#include "game/objects/Station.h"
#include "playtest/Options.h"

namespace cw::playtest {
namespace {

/// Where in a node's box to look, the middle first.
constexpr std::array shares{0.5, 0.3, 0.7, 0.12, 0.88};

bool isWithin(const GameNode* part, const GameNode& whole) {
    for (; part; part = part->parent()) {
        if (part == &whole) return true;
    }
    return false;
}

}  // namespace

bool isSeenAt(const GameNode& node, Vec2 point) {
    const Scene* scene = node.scene();
    if (!scene || !scene->localBounds().contains(point)) return false;
    const GameNode* seen = scene->pictureAt(point, &node);
    const auto* station = dynamic_cast<const Station*>(&node);
    return isWithin(seen, node) || (station && seen && seen == station->frontCover());
}

bool isInSight(const GameNode& node) {
    if (!node.isShown()) return false;
    const Rect box = node.screenBounds();
    return std::ranges::any_of(shares, [&](double down) {
        return std::ranges::any_of(shares, [&](double across) {
            return isSeenAt(node, {box.x + across * box.width, box.y + down * box.height});
        });
    });
}

std::optional<Vec2> exposedPoint(const GameNode& node) {
    Scene* scene = node.scene();
    if (!scene || !node.isShown()) return std::nullopt;
    const Rect box = node.screenBounds();
    for (const double down : shares) {
        for (const double across : shares) {
            const Vec2 point{box.x + across * box.width, box.y + down * box.height};
            if (scene->localBounds().contains(point) && scene->pick(point) == &node && isSeenAt(node, point))
                return point;
        }
    }
    return std::nullopt;
}

Reflexes Reflexes::of(PlayerKind player) {
    if (player == PlayerKind::Expert)
        return {.reactionMs = 300, .glanceMs = 150, .scanPerItemMs = 100, .searchMs = 600, .timingMs = 40};
    if (player == PlayerKind::Monkey) return {.reactionMs = 0, .glanceMs = 0, .scanPerItemMs = 0, .searchMs = 0};
    return {.reactionMs = 700, .glanceMs = 300, .scanPerItemMs = 200, .searchMs = 1200, .timingMs = 100};
}

bool Attention::notices(const GameNode& node, bool inSight, double nowMs, bool isExpected) {
    const double reactionMs = isExpected ? reflexes.reactionMs / 2 : reflexes.reactionMs;
    const auto found = std::ranges::find(sightings, &node, [](const Sighting& each) { return each.node.get(); });
    if (!inSight) {
        // What flickers is still being watched; what stays away for a look is forgotten.
        if (found != sightings.end() && nowMs - found->lastMs > reflexes.glanceMs) sightings.erase(found);
        return false;
    }
    if (found == sightings.end()) {
        sightings.push_back({Handle<GameNode>(const_cast<GameNode&>(node)), nowMs, nowMs});
        return reactionMs <= 0;
    }
    found->lastMs = nowMs;
    return nowMs - found->sinceMs >= reactionMs;
}

bool Attention::noticesExposed(const GameNode& node, double nowMs) {
    return notices(node, exposedPoint(node).has_value(), nowMs);
}

void Attention::forgetUnseen(double sinceMs) {
    std::erase_if(sightings, [&](const Sighting& each) { return !each.node || each.lastMs < sinceMs; });
}

}  // namespace cw::playtest
