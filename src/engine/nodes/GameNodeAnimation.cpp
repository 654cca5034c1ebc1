/*
 * Starts, cancels and advances the animations of one node. The starting calls all end in
 * `startAnimation`, which stores a `ModifierRoot` here and queues the node in the scene manager's
 * `freshlyAnimated`. Cancelling only stops a root and leaves it in the list; `advanceAnimations`
 * drops the stopped ones after its loop, so a callback may cancel without upsetting the loop that
 * runs it.
 */
#include <algorithm>

#include "engine/Engine.h"
#include "engine/animation/Modifier.h"
#include "engine/animation/StepModifiers.h"
#include "engine/nodes/GameNode.h"
#include "engine/scenes/SceneManager.h"

namespace cw {

AnimationHandle GameNode::animate(std::vector<Step> steps) {
    return animate({}, std::move(steps));
}

AnimationHandle GameNode::animate(std::string animationName, std::vector<Step> steps) {
    return startAnimation(std::move(animationName), modifierForSteps(*this, std::move(steps)));
}

AnimationHandle GameNode::after(double ms, Handler<void()> callback) {
    return animate({{.delay = ms, .call = std::move(callback)}});
}

AnimationHandle GameNode::doEvery(double ms, Handler<std::optional<double>()> callback) {
    return startAnimation({}, std::make_unique<ModifierRepeat>(ms, std::move(callback)));
}

AnimationHandle GameNode::startAnimation(std::string animationName, std::unique_ptr<Modifier> modifier) {
    SceneManager& scenes = engine().scenes();
    // The counter is shared by all nodes, so cancelling a handle on another node finds nothing to
    // stop.
    const AnimationHandle handle = ++scenes.lastAnimation;
    animations.push_back(std::make_unique<ModifierRoot>(*this, handle, std::move(animationName), std::move(modifier)));
    scenes.freshlyAnimated.emplace_back(this);
    return handle;
}

void GameNode::cancelAnimation(AnimationHandle animation) {
    for (const auto& root : animations) {
        if (root->handle == animation) root->stop();
    }
}

void GameNode::cancelAnimation(std::string_view animationName) {
    for (const auto& root : animations) {
        // Names need not be unique: all animations of that name on this node stop.
        if (root->name == animationName) root->stop();
    }
}

void GameNode::removeAllModifiers() {
    for (const auto& root : animations) root->stop();
}

bool GameNode::isAnimating() const {
    return std::ranges::any_of(animations, [](const auto& root) { return root->isRunning(); });
}

// Callbacks may start further animations, so these loops go by index and leave the newcomers for later.

void GameNode::advanceAnimations(double ms) {
    // The list may reallocate when a callback adds to it, but the roots stay put behind their
    // pointers.
    for (std::size_t i = 0, count = animations.size(); i < count; ++i) animations[i]->advance(ms);
    std::erase_if(animations, [](const auto& root) { return !root->isRunning(); });
}

void GameNode::startFreshAnimations() {
    for (std::size_t i = 0, count = animations.size(); i < count; ++i) {
        // Advancing by zero gets a newcomer going without passing any time.
        if (!animations[i]->hasStarted()) animations[i]->advance(0);
    }
}

}  // namespace cw
