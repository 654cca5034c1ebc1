/*
 * Builds each flourish from the node's own animations or its tick handler, so a caller starts it
 * and need not follow it up. The growing ones take the node's scale at the time of the call as the
 * size to end at or swing around. They read only the x scale and set both axes, so they expect an
 * evenly scaled node.
 */
#include "game/screens/Flourishes.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "engine/Engine.h"
#include "engine/nodes/GameNode.h"
#include "engine/sound/SoundManager.h"
#include "engine/text/Label.h"

namespace cw {
namespace {

/// How long a shortfall stays before it floats off; a longer wording takes a second line before it shrinks.
constexpr double shortfallMs = 900;
constexpr double shortfallRise = 60;
constexpr int shortfallLines = 2;

constexpr double popMs = 320;
constexpr double slamMs = 220;
constexpr double slamFromScale = 2.6;
constexpr double pulseMs = 1100;
constexpr double pulseSwell = 0.05;
constexpr double shakeMs = 320;
constexpr double shakeAngle = 0.16;
constexpr double fullTurn = 2 * std::numbers::pi;

}  // namespace

void popIn(GameNode& node, double delayMs) {
    // Must be read before the scale is set to 0, as it is the size to grow back to.
    const double size = node.scale.x;
    node.setScale(0);
    node.animate({{.delay = delayMs, .scale = size, .duration = popMs, .ease = Ease::Over}});
}

void slamDown(GameNode& node, const std::string& soundId, std::string emitter, double pitch) {
    const double size = node.scale.x;
    node.visible = true;
    node.alpha = 0;
    node.setScale(size * slamFromScale);
    const auto thud = [&node, soundId, pitch] { node.engine().sound().playSample(soundId, {.pitch = pitch}); };
    // From 2.6 times its size the node drops to 0.85 in 220 ms, as if squashed by the landing, and
    // springs back to full size in another 220 ms. The sound belongs to the first step and the
    // particles to the second.
    node.animate(
        {{.alpha = 1, .scale = size * 0.85, .duration = slamMs, .ease = Ease::In, .call = thud},
         {.scale = size, .particle = Particle{.emitter = std::move(emitter)}, .duration = slamMs, .ease = Ease::Over}});
}

void pulse(GameNode& node) {
    // Takes the place of the node's tick handler. The size is kept from the start, so the swelling
    // does not build up: a node of size 1 swings between 0.95 and 1.05 every 1100 ms.
    node.handlers.onTick = [&node, size = node.scale.x, ageMs = 0.0](double ms) mutable {
        ageMs += ms;
        node.setScale(size * (1 + pulseSwell * std::sin(fullTurn * ageMs / pulseMs)));
    };
}

void sayShortfall(GameNode& on, std::string_view textId, double y, double maxWidth) {
    // The old line goes at once, even halfway through its own animation, so only the newest is
    // seen.
    if (GameNode* old = on.getChild("shortfall")) old->remove();
    auto& line = on.add<Label>({{"name", "shortfall"},
                                {"setup", "outline50"},
                                {"textId", textId},
                                {"anchor", "center"},
                                {"y", y},
                                {"maxWidth", maxWidth},
                                {"maxLineCount", shortfallLines},
                                {"lineHeight", 54},
                                {"wrapStyle", "word"}});
    popIn(line);
    // Runs alongside the pop, which takes 320 ms of the 900 ms wait. The line then rises 60 units
    // as it fades, and removes itself.
    line.animate({{.delay = shortfallMs},
                  {.alpha = 0, .dy = -shortfallRise, .duration = 300, .ease = Ease::In, .remove = true}});
}

void shake(GameNode& node) {
    // Two full swings that die away as `f` goes from 0 to 1. At 1/8 the sine is at its peak and
    // the angle is 0.16 * 0.875 = 0.14; at 1 it is zero, so the node ends upright.
    const auto swing = [&node](double f) { node.rotation = shakeAngle * (1 - f) * std::sin(2 * fullTurn * f); };
    node.animate({{.tween = swing, .duration = shakeMs}});
}

}  // namespace cw
