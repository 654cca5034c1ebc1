/*
 * Builds and plays the animation tree for a list of steps. Each `ModifierStep` runs through a
 * sequential group of waits, then a simultaneous group of changes that `begin` fills once the
 * waits are over, and finally `end`. Changes are delays whose callbacks write the node's fields,
 * so a step lasts as long as its longest change. Nested steps become further members of the same
 * group and act on the step's own node unless they name another.
 */
#include "engine/animation/StepModifiers.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "core/Curves.h"
#include "engine/Engine.h"
#include "engine/nodes/ParticleEffect.h"
#include "engine/nodes/Sprite.h"
#include "engine/sound/SoundManager.h"

namespace cw {
namespace {

using Tween = Handler<void(double fraction)>;
using Order = ModifierGroup::Order;

constexpr double jumpHeightPerDistance = 0.3;

double loopedLength(double period, int loops) {
    return loops < 0 ? std::numeric_limits<double>::infinity() : period * loops;
}

double fadeInTime(const BlinkTiming& timing) {
    return timing.fadeIn.value_or(timing.fade);
}

double fadeOutTime(const BlinkTiming& timing) {
    return timing.fadeOut.value_or(timing.fade);
}

double blinkPeriod(const BlinkTiming& timing) {
    // At least 1 ms, so that taking the time modulo the period never divides by zero.
    return std::max(1.0, fadeInTime(timing) + timing.fadedIn + fadeOutTime(timing) + timing.fadedOut);
}

/// How far a blink is from its start state, 0, to its end state, 1.
double blinkFraction(const BlinkTiming& timing, double elapsed) {
    // The last report falls exactly on the full length, where the modulo wraps to 0. With a
    // `fadeIn` of 0 that would show the end state, so the start state is given here.
    if (elapsed >= loopedLength(blinkPeriod(timing), timing.loops)) return 0;
    double time = math::mod(elapsed, blinkPeriod(timing));
    // With fades of 300 and a `fadedIn` of 100, 150 ms gives 0.5, 350 ms holds at 1 and 550 ms
    // gives 0.5 on the way back. A fade of 0 never passes its comparison, so it is never divided
    // by.
    if (time < fadeInTime(timing)) return time / fadeInTime(timing);
    time -= fadeInTime(timing) + timing.fadedIn;
    if (time < 0) return 1;
    return time < fadeOutTime(timing) ? 1 - time / fadeOutTime(timing) : 0;
}

Rect lerpRect(double f, const Rect& a, const Rect& b) {
    return {math::lerp(f, a.x, b.x), math::lerp(f, a.y, b.y), math::lerp(f, a.width, b.width),
            math::lerp(f, a.height, b.height)};
}

/// Plays one step. Its changes are set up only when its wait is over, since they start from the node's values then.
class ModifierStep : public Modifier {
public:
    ModifierStep(GameNode& animated, Step played) : step(std::move(played)), client(step.client.value_or(animated)) {
        // The fixed delay runs out before the condition is first polled.
        if (step.delay > 0) waiting.add(std::make_unique<ModifierDelay>(step.delay));
        if (step.delayWhile) waiting.add(std::make_unique<ModifierWait>(step.delayWhile));
    }

    bool advance(const ModifierRoot& root, double& ms) override {
        // Time left over from the wait goes into the changes in the same frame.
        if (!hasBegun && !waiting.advance(root, ms)) return false;
        // A step whose node is gone counts as ended, without its call, so the steps after it still
        // get their turn.
        if (!client || !root.isRunning()) return true;
        if (!std::exchange(hasBegun, true)) begin(*client);
        if (!changes.advance(root, ms)) return false;
        // A change may itself have stopped the animation; then nothing is called or removed.
        if (root.isRunning()) end();
        return true;
    }

private:
    void begin(GameNode& node) {
        changeAtOnce(node);
        changeFrames(node);
        if (step.particle) startParticles(node, *step.particle);
        addTweens(node);
        addLoops(node);
        // The nested steps are moved out of `step`, which works because `begin` runs only once.
        for (Step& member : step.together) changes.add(std::make_unique<ModifierStep>(node, std::move(member)));
        if (!step.sequence.empty()) changes.add(modifierForSteps(node, std::move(step.sequence)));
    }

    void end() {
        step.call();
        // The call may have deleted the node, so the handle is tested again before each use.
        if (client && step.obsolete) client->obsolete = true;
        if (client && step.remove) client->remove();
    }

    void changeAtOnce(GameNode& node) const {
        if (step.visible) node.visible = *step.visible;
        if (step.flipHorizontal) node.flipHorizontal = *step.flipHorizontal;
        if (step.blend) node.blend = *step.blend;
    }

    void changeFrames(GameNode& node) const {
        // Leaves before the sprite check, so that steps without frame fields work on other nodes
        // too.
        if (!step.frame && !step.startFrame && !step.frameTime) return;
        auto* sprite = dynamic_cast<Sprite*>(&node);
        require(sprite, "Only a sprite has frames to animate");
        if (step.frame) sprite->frameTime = 0;
        sprite->frame = step.frame.value_or(step.startFrame.value_or(sprite->frame));
        // Comes last, so a given `frameTime` replaces the 0 that `frame` sets.
        if (step.frameTime) sprite->frameTime = *step.frameTime;
    }

    static void startParticles(GameNode& node, const Particle& particle) {
        auto& effect = node.add<ParticleEffect>(
            {{"library", particle.library}, {"emitter", particle.emitter}, {"play", particle.start}});
        effect.position = particle.position;
        effect.setScale(particle.scale);
        effect.speedMultiplier = particle.speedMultiplier;
        effect.removeWhenFinished = particle.removeWhenFinished;
    }

    // Takes the start value now and then sets the field outright each frame, so of two animations
    // of one field the later write wins.
    template <class T>
    void tweenField(T& field, const std::optional<T>& target) {
        if (target)
            tweens.emplace_back([&field, from = field, to = *target](double f) { field = math::lerp(f, from, to); });
    }

    /// Moves by increments, so that it adds up with other animations of the same field.
    void tweenBy(double& field, std::optional<double> delta) {
        if (!delta) return;
        // For a total of 100, fractions 0.25 and then 0.6 add 25 and 35. An ease that overshoots
        // gives negative increments on its way back, and the sum still ends at 100.
        tweens.emplace_back(
            [&field, total = *delta, done = 0.0](double f) mutable { field += total * (f - std::exchange(done, f)); });
    }

    void addTweens(GameNode& node) {
        tweenField(node.alpha, step.alpha);
        tweenField(node.position, step.position);
        // Runs after the tween of `position`, so a single axis given beside it prevails.
        tweenField(node.position.x, step.x);
        tweenField(node.position.y, step.y);
        tweenField(node.z, step.z);
        tweenBy(node.position.x, step.dx);
        tweenBy(node.position.y, step.dy);
        tweenField(node.scale.x, step.scaleX ? step.scaleX : step.scale);
        tweenField(node.scale.y, step.scaleY ? step.scaleY : step.scale);
        tweenField(node.rotation, step.rotation);
        tweenField(node.color, step.color);
        if (step.clipRect) {
            // A node without a clip rectangle starts from its whole bounds.
            tweens.emplace_back([&node, from = node.clipRect.value_or(node.bounds()), to = *step.clipRect](double f) {
                node.clipRect = lerpRect(f, from, to);
            });
        }
        if (step.volume) {
            SoundManager& sound = node.engine().sound();
            tweens.emplace_back([&node, &sound, from = sound.loopVolume(node), to = *step.volume](double f) {
                sound.setLoopVolume(node, math::lerp(f, from, to));
            });
        }
        if (step.jump) tweens.push_back(jumpTween(node, *step.jump));
        // Last in the list, so it runs after the other tweens of the frame.
        if (step.tween) tweens.push_back(step.tween);

        // Added even when there are no tweens, so that a step with only a duration still lasts
        // that long. A duration of 0 applies the final values in the first frame.
        addChange(std::max(step.duration, 0.0), [this](double elapsed) {
            const double fraction = step.duration > 0 ? applyEase(step.ease, elapsed / step.duration) : 1;
            for (const Tween& tween : tweens) tween(fraction);
        });
    }

    static Tween jumpTween(GameNode& node, const Jump& jump) {
        return [&node, jump, from = node.position, to = node.position](double f) mutable {
            // Follows a moving target every frame; once the target is gone, the flight goes on to
            // its last known point.
            if (jump.target) to = node.parent()->toLocal(jump.target->toGlobal(jump.offset));
            const double height = jump.height.value_or(math::distance(from, to) * jumpHeightPerDistance);
            // A parabola that is 0 at both ends and peaks halfway. Over a distance of 200 the
            // default height is 60: 45 at a quarter of the way, 60 at half. It is subtracted
            // because y grows downwards.
            node.position = math::lerp(f, from, to) - Vec2{0, 4 * height * f * (1 - f)};
        };
    }

    void addLoops(GameNode& node) {
        // A blink runs by its own timing, not by `duration`. While it is endless the step never
        // ends, so its call and removal do not come.
        if (step.blink) addBlink(node.alpha, step.blink->startAlpha, step.blink->endAlpha, step.blink->timing);
        if (const auto& blink = step.blinkColor)
            addBlink(node.color, blink->startColor, blink->endColor, blink->timing);
        if (!step.wave) return;
        const double period = std::max(step.duration, 1.0);
        addChange(loopedLength(period, step.wave->loops), [&node, wave = *step.wave, period](double elapsed) {
            // With an amplitude of 10 and a period of 1000 ms, the swing is 10 at 250 ms, 0 at 500
            // and -10 at 750. Whole loops end at the centre.
            const double swing = wave.amplitude * std::sin(2 * pi * math::mod(elapsed, period) / period);
            if (wave.x) node.position.x = *wave.x + swing;
            if (wave.y) node.position.y = *wave.y + swing;
        });
    }

    template <class T>
    void addBlink(T& field, T start, T end, const BlinkTiming& timing) {
        addChange(loopedLength(blinkPeriod(timing), timing.loops),
                  [&field, start, end, timing, ease = step.ease](double elapsed) {
                      field = math::lerp(applyEase(ease, blinkFraction(timing, elapsed)), start, end);
                  });
    }

    void addChange(double length, Handler<void(double)> apply) {
        changes.add(std::make_unique<ModifierDelay>(length, [this, apply = std::move(apply)](double elapsed) {
            // The callbacks hold references into the node, so none may run once it is gone.
            if (client) apply(elapsed);
        }));
    }

    // Must stay declared before `client`, whose initializer reads it.
    Step step;
    Handle<GameNode> client;
    ModifierGroup waiting{Order::Sequential};
    ModifierGroup changes{Order::Simultaneous};
    std::vector<Tween> tweens;
    bool hasBegun = false;
};

}  // namespace

std::unique_ptr<Modifier> modifierForSteps(GameNode& node, std::vector<Step> steps) {
    auto sequence = std::make_unique<ModifierGroup>(Order::Sequential);
    for (Step& step : steps) sequence->add(std::make_unique<ModifierStep>(node, std::move(step)));
    return sequence;
}

}  // namespace cw
