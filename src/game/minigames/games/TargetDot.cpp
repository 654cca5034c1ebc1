/*
 * Draws a marker from three sprites and switches it between a still state and a bobbing, pulsing
 * one. `activate` starts a wave on the dot and a repeating timer for `pulse`; `deactivate` undoes
 * both.
 */
#include "game/minigames/games/TargetDot.h"

#include "engine/Engine.h"
#include "game/minigames/FineSprite.h"

namespace cw {
namespace {

constexpr double phoneScale = 1.3;
constexpr double firstPulseMs = 250;
constexpr double pulseMs = 1000;

}  // namespace

void TargetDot::init(const Table& desc) {
    SpriteExt::init(desc);
    shadow = addFineSprite(*this, "dot_shadow:minigames", {}, anchors::center);
    dot = addFineSprite(*this, "dot_target:minigames", {}, anchors::center);
    circle = addFineSprite(*this, "dot_circle:minigames", {0, 3}, anchors::center);
    shadow->visible = circle->visible = false;
    setScale(engine().getGlobal("isPhone").isTrue() ? phoneScale : 1);
}

// Starts from the still state, so a second call does not leave two timers running.
void TargetDot::activate() {
    deactivate();
    dot->setImage("dot_active:minigames");
    dot->animate({{.wave = Wave{.y = dot->position.y - 2, .amplitude = 8, .loops = endless}, .duration = 1000}});
    pulseTimer = doEvery(firstPulseMs, [this] {
        pulse();
        // The returned value is the next wait: the first pulse comes after 250 ms, later ones
        // every 1000.
        return std::optional(pulseMs);
    });
    shadow->visible = circle->visible = true;
}

void TargetDot::deactivate() {
    dot->setImage("dot_target:minigames");
    dot->removeAllModifiers();
    // Removing the wave can leave the dot anywhere in its bob, so its height is reset.
    dot->position.y = 0;
    if (pulseTimer) cancelAnimation(*pulseTimer);
    pulseTimer.reset();
    shadow->visible = circle->visible = false;
}

void TargetDot::pulse() {
    // The previous pulse has faded the circle to 0, so it must be made opaque again.
    circle->alpha = 1;
    circle->setScale(0);
    circle->animate({{.scale = 1.8, .duration = 133}, {.scale = 0, .duration = 167}, {.scale = 1.8, .duration = 233}});
    circle->animate({{.delay = 300, .alpha = 0, .duration = 366}});
    shadow->animate({{.alpha = 0.5, .scale = 1.1, .duration = 500, .ease = Ease::InOut},
                     {.alpha = 1, .scale = 1, .duration = 500, .ease = Ease::InOut}});
}

void TargetDot::removeAnimated(double duration) {
    // Drops other animations first, so that none competes with the fade.
    removeAllModifiers();
    animate({{.alpha = 0, .duration = duration, .remove = true}});
}

}  // namespace cw
