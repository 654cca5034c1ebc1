/*
 * Moves a dreamt figure in layers that add up: the carrier glides towards its target on every
 * tick, a shaker bobs the body inside it, and the arcs of arriving and leaving shift the origin of
 * that shaking. The ghost is a child of the body and so goes where it goes. The figure has to be
 * dressed before it can swoop or float, since both arcs write to the shaker made there.
 */
#include "game/rooms/DreamFigure.h"

#include <cmath>

#include "core/Convert.h"
#include "core/Curves.h"
#include "core/Motion.h"
#include "engine/Engine.h"
#include "game/characters/Character.h"
#include "game/characters/rig/Figure.h"
#include "game/objects/ShakeGenerator.h"

namespace cw {
namespace {

constexpr double arcRadius = 200;
constexpr math::MotionLimits glide{.maxSpeed = 1000, .accInc = 100, .accDec = 100};
constexpr Range noJitterMs{100000, 100000};

Character& addApparition(GameNode& parent, const std::string& look, Direction facing) {
    auto& apparition = parent.add<Character>({{"base", look},
                                              {"section", look},
                                              {"direction", toValue(facing)},
                                              {"anchor", "center"},
                                              {"shadowVisible", false}});
    apparition.setAppearance("nm", "nightmare");
    // A figure stands on its origin; this one floats round it.
    apparition.figure().position.y = apparition.size().y / 2;
    return apparition;
}

// Handles one axis. Place and speed are both written back, so a target that changes on the way
// bends the glide from its present speed instead of starting it anew.
void glideAlong(double& place, double& speed, double target, double ms) {
    const math::Motion next = math::calcNewSpeedAndPos(ms, {place, speed}, target, glide);
    place = next.pos;
    speed = next.speed;
}

}  // namespace

void DreamFigure::dress(const std::string& look, Direction facing, GameNode& layer) {
    alpha = 0;
    body = addApparition(*this, look, facing);
    glow = addApparition(*body, look, facing);
    glow->name = "ghost_" + look;
    glow->blend = Blend::Additive;
    glow->animate({{.blink = Blink{.startAlpha = 0.3, .endAlpha = 0.6, .timing = {.fade = 1000}},
                    .wave = Wave{.x = 0, .amplitude = 6, .loops = endless},
                    .duration = 2000}});
    addShaker(layer);
}

void DreamFigure::addShaker(GameNode& layer) {
    Random& random = engine().random;
    shaker = layer.add<ShakeGenerator>({{"object", *body}, {"autoStart", true}});
    shaker->xAxis = {.waveAmp = 12, .waveFreq = random(2.1, 2.3), .randomDelay = noJitterMs};
    shaker->yAxis = {.waveAmp = 8, .waveFreq = random(3.0, 3.2), .randomDelay = noJitterMs};
    // Together with the random frequencies, a random start keeps several figures from bobbing in
    // step.
    shaker->waveTimer = random(1, 1000);
    shaker->shakeOrigin = Vec2{};
}

void DreamFigure::swoopIn() {
    const auto follow = [this](double p) {
        // The angle runs from 0 to pi and slows towards the end. The offset starts at (0, -400),
        // passes (200, -200) at a quarter turn and ends at (0, 0).
        const double angle = pi * (1 - (p - 1) * (p - 1));
        shaker->shakeOrigin = Vec2{std::sin(angle), -std::cos(angle) - 1} * arcRadius;
    };
    animate({{.tween = follow, .duration = arcMs, .call = [this] { shaker->shakeOrigin = Vec2{}; }}});
}

void DreamFigure::floatAway() {
    const auto follow = [this](double p) {
        // The reverse course, gathering speed: from (0, 0) through (-200, -200) to (0, -400). At
        // half time the angle is only a quarter of pi.
        const double angle = pi * p * p;
        shaker->shakeOrigin = Vec2{-std::sin(angle), std::cos(angle) - 1} * arcRadius;
    };
    // This runs on the body, so the fade and the removal are the body's and not the carrier's.
    body->animate({{.alpha = 0, .tween = follow, .duration = arcMs, .remove = true}});
}

void DreamFigure::tick(double ms) {
    GameNode::tick(ms);
    glideAlong(position.x, speed.x, target.x, ms);
    glideAlong(position.y, speed.y, target.y, ms);
}

}  // namespace cw
