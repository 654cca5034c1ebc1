/*
 * Puts up short-lived targets for taps and finds the one that a tap has hit. `show` animates a
 * target and keeps a handle to it, so one that times out drops out of `open` and `nearest` once
 * its node is gone. `dismiss` takes it off the list at once, while its picture is still shrinking.
 */
#include "game/minigames/TapTargets.h"

#include <algorithm>

#include "core/Curves.h"
#include "engine/nodes/Sprite.h"

namespace cw {

GameNode& TapTargets::show(GameNode& game, Vec2 at, std::optional<double> stayMs) {
    Sprite& target = game.addSprite({}, at, anchors::center);
    target.alpha = 0;
    target.setScale(0.2);
    Sprite& glow = target.addSprite("whack_circle-red:minigames", {}, anchors::center);
    // The parent has no image of its own and takes its size from the glow.
    target.setSize(glow.size());
    glow.blend = Blend::Additive;
    glow.animate({{.blink = Blink{.startAlpha = 0.4, .timing = {.fade = 600}}, .ease = Ease::InOut}});
    target.addSprite("whack_circle-dotted:minigames", {}, anchors::center);

    std::vector<Step> life{{.alpha = 1, .scale = 1, .duration = 300, .ease = Ease::Over}};
    if (stayMs) {
        // With a `stayMs` of 1000 the target is gone after 300 + 1000 + 200 = 1500 ms.
        life.push_back({.delay = *stayMs, .alpha = 0, .scale = 0, .duration = 200, .ease = Ease::Back, .remove = true});
    }
    target.animate(std::move(life));
    targets.emplace_back(target);
    return target;
}

void TapTargets::dismiss(GameNode& target) {
    std::erase_if(targets, [&](const Handle<GameNode>& each) { return !each || each.get() == &target; });
    // Stops the running life first, or its timed exit would compete with this one.
    target.removeAllModifiers();
    target.animate({{.alpha = 0, .scale = 0.2, .duration = 300, .ease = Ease::Back, .remove = true}});
}

std::vector<GameNode*> TapTargets::open() const {
    std::vector<GameNode*> living;
    for (const Handle<GameNode>& target : targets) {
        if (target) living.push_back(target.get());
    }
    return living;
}

GameNode* TapTargets::nearest(Vec2 at, double radius) const {
    const std::vector<GameNode*> candidates = open();
    const auto distanceTo = [at](const GameNode* target) { return math::distance(at, target->position); };
    const auto found = std::ranges::min_element(candidates, {}, distanceTo);
    // The distance must be below `radius`, so a tap exactly on the rim misses. With no candidates
    // `found` is the end and must not be dereferenced.
    return found != candidates.end() && distanceTo(*found) < radius ? *found : nullptr;
}

void showMissCross(GameNode& game, Vec2 at) {
    Sprite& cross = game.addSprite("challenge_lost:game", at, anchors::center);
    cross.alpha = 0;
    cross.setScale(2.5);
    const Blink twice{.startAlpha = 0, .endAlpha = 0.4, .timing = {.fadedIn = 200, .fadedOut = 100, .loops = 2}};
    cross.animate({{.blink = twice, .ease = Ease::InOut, .remove = true}});
    // As a child of the cross, the flare goes when the cross removes itself.
    Sprite& flare = cross.addSprite(cross.imageId(), {}, anchors::center);
    flare.blend = Blend::Additive;
    flare.animate({{.alpha = 0.3, .scale = 1.5, .duration = 500}});
}

}  // namespace cw
