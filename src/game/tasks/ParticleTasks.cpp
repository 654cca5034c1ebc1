/*
 * Starts particle effects in the level and ends them by name. Both tasks keep the effect in a
 * handle, since it may be gone before they are over, and check that handle in update() and
 * finish(). `removeWhenFinished` and `stopEmitting` have three states: start() and finish() read
 * an unset one with different defaults.
 */
#include "game/tasks/ParticleTasks.h"

#include "core/ClassInfo.h"
#include "engine/nodes/ParticleEffect.h"
#include "game/level/BaseLevel.h"
#include "game/objects/Object.h"

namespace cw {

void ParticleTask::describe(ClassInfo<ParticleTask>& info) {
    info.field("effect", &ParticleTask::effect);
    info.field("parent", &ParticleTask::parent);
    info.field("position", &ParticleTask::position);
    info.field("removeWhenFinished", &ParticleTask::removeWhenFinished);
    info.field("initialTime", &ParticleTask::initialTime);
    info.field("neverIdle", &ParticleTask::neverIdle);
}

bool ParticleTask::start() {
    require(!effect.empty(), "A ParticleTask needs an effect");
    GameNode& holder = findParent();
    const auto* object = dynamic_cast<const Object*>(&holder);
    // This point lies in the space around the holder and becomes an offset from it below: a holder
    // at (100, 50) and a point at (130, 40) give (30, -10).
    const Vec2 point = position.value_or(object ? object->floaterPosition() : holder.position);

    Table desc{{"name", "unnamed particle task effect"},
               {"emitter", effect},
               {"position", toValue(point - holder.position)},
               {"removeWhenFinished", removeWhenFinished.value_or(true)}};
    // Copies only the keys that are given; a given `name` replaces the one above.
    for (const char* key : {"name", "library", "alpha", "scale", "play", "loop", "maxIdleTime", "speedMultiplier"}) {
        if (description().has(key)) desc.set(key, description()[key]);
    }
    running = holder.add<ParticleEffect>(desc);
    if (neverIdle) running->neverMaxIdleTime();
    if (initialTime) running->addInitialTime(*initialTime);
    return wait.value_or(false);
}

bool ParticleTask::update(double ms) {
    return duration > 0 ? Task::update(ms) : !running || !running->isPlaying();
}

void ParticleTask::finish() {
    // Unset leaves the effect to remove itself once it has died out; only an explicit true cuts it
    // off here.
    if (running && removeWhenFinished.value_or(false)) running->remove();
}

GameNode& ParticleTask::findParent() const {
    if (parent.name == "topLayer") return level().topLayer();
    GameNode* named = parent.name == "level" ? nullptr : resolve(parent);
    // "level" and a parent that cannot be resolved both end up at the particle node.
    return named ? *named : level().particleNode();
}

void RemoveParticleTask::describe(ClassInfo<RemoveParticleTask>& info) {
    info.field("name", &RemoveParticleTask::name);
    info.field("stopEmitting", &RemoveParticleTask::stopEmitting);
    info.field("fade", &RemoveParticleTask::fade);
}

bool RemoveParticleTask::start() {
    require(!name.empty(), "A RemoveParticleTask needs a name");
    running = level().child<ParticleEffect>(name);
    // Unset stops the emission here, yet finish() still removes the effect. True stops it and lets
    // the last particles die out; false goes on emitting until finish().
    if (stopEmitting.value_or(true)) {
        running->emitterEnabled = false;
        running->removeWhenFinished = true;
    }
    startAlpha = running->alpha;
    return true;
}

bool RemoveParticleTask::update(double ms) {
    if (!running) return true;
    // An effect that goes on emitting might never die out.
    if (duration <= 0) return running->emitterEnabled || !running->isPlaying();
    const bool isTimeUp = Task::update(ms);
    // From an alpha of 0.8, half the time gives 0.4. Without a duration this is not reached, so
    // `fade` does nothing then.
    if (fade) running->alpha = startAlpha * (1 - clampedFraction());
    return isTimeUp;
}

void RemoveParticleTask::finish() {
    if (running && !stopEmitting.value_or(false)) running->remove();
}

}  // namespace cw
