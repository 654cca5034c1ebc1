/*
 * Spawns, moves and draws short-lived particles for one named emitter. `init` turns each spray of
 * the emitter's table into a stream with its image, and `play` arms a burst. While playing, `tick`
 * first corrects trailing particles for the node's own movement; then `simulate` emits what is
 * owed, moves and ages the particles and, once nothing is left, restarts or ends the effect.
 * Positions are local to the node, and ages are in ms while rates and speeds are per second.
 */
#include "engine/nodes/ParticleEffect.h"

#include <algorithm>
#include <utility>

#include "core/ClassInfo.h"
#include "core/Curves.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/resources/Image.h"
#include "engine/resources/Resources.h"

namespace cw {
namespace {

constexpr double degrees = pi / 180;
constexpr double runAheadStepMs = 50;
/// The shares of a particle's life in which it fades in and out.
constexpr double fadeInShare = 0.08;
constexpr double fadeOutShare = 0.45;

}  // namespace

ParticleEffect::Spray ParticleEffect::Spray::fromTable(const Table& table) {
    Spray spray;
    readField(table, "image", spray.imageId);
    readField(table, "count", spray.count);
    readField(table, "rate", spray.rate);
    readField(table, "duration", spray.duration);
    readField(table, "life", spray.life);
    readField(table, "area", spray.area);
    readField(table, "speed", spray.speed);
    readField(table, "angle", spray.angle);
    readField(table, "gravity", spray.gravity);
    readField(table, "drag", spray.drag);
    readField(table, "size", spray.size);
    readField(table, "growth", spray.growth);
    readField(table, "spin", spray.spin);
    readField(table, "tints", spray.tints);
    readField(table, "blend", spray.blend);
    readField(table, "trails", spray.trails);
    return spray;
}

void ParticleEffect::describe(ClassInfo<ParticleEffect>& info) {
    info.field("library", &ParticleEffect::library);
    info.field("emitter", &ParticleEffect::emitter);
    info.field("play", &ParticleEffect::playsAtOnce);
    info.field("emitterEnabled", &ParticleEffect::emitterEnabled);
    info.field("removeWhenFinished", &ParticleEffect::removeWhenFinished);
    info.field("loop", &ParticleEffect::loop);
    info.field("speedMultiplier", &ParticleEffect::speedMultiplier);
    info.field("maxIdleTime", &ParticleEffect::maxIdleTime);
}

void ParticleEffect::init(const Table& desc) {
    GameNode::init(desc);
    // The part of `library` before the colon is the key: "effects:particles" looks under
    // "effects".
    const Value& sprays = engine().globals["particles"][library.substr(0, library.find(':'))][emitter];
    if (sprays.isTable()) {
        for (const Spray& spray : fromValue<std::vector<Spray>>(sprays)) {
            streams.push_back({spray, &engine().resources().image(spray.imageId)});
        }
    } else {
        engine().log.fault("Missing particle effect '" + emitter + "' in '" + library + "'");
    }
    if (playsAtOnce) play();
}

// Particles still alive from an earlier run stay, and the burst itself waits for the next
// `simulate`.
void ParticleEffect::play() {
    playing = isBurstDue = true;
    elapsed = 0;
}

void ParticleEffect::addInitialTime(double ms) {
    // 120 ms run as steps of 50, 50 and 20. One long step would give all the particles it emits
    // the same age.
    for (double left = ms; left > 0 && playing; left -= runAheadStepMs) simulate(std::min(left, runAheadStepMs));
}

void ParticleEffect::tick(double ms) {
    if (!playing) return;
    hiddenTime = maxIdleTime && !isShown() ? hiddenTime + ms : 0;
    if (maxIdleTime && hiddenTime > *maxIdleTime) return end();
    leaveTrailsBehind();
    simulate(ms * speedMultiplier);
}

void ParticleEffect::leaveTrailsBehind() {
    if (std::ranges::none_of(streams, [](const Stream& stream) { return stream.spray.trails; })) return;
    // Where the node's old origin lies in its present space: after a move of 10 to the right,
    // unturned and unscaled, this is (-10, 0), which holds older particles in place on the screen.
    const Vec2 shift = lastScreenPosition ? toLocal(*lastScreenPosition) : Vec2();
    lastScreenPosition = toGlobal({});
    for (Stream& stream : streams) {
        if (!stream.spray.trails) continue;
        for (Speck& speck : stream.specks) speck.position += shift;
    }
}

bool ParticleEffect::isEmitting(const Spray& spray) const {
    return emitterEnabled && spray.rate > 0 && (loop || spray.duration < 0 || elapsed < spray.duration);
}

void ParticleEffect::simulate(double ms) {
    const double seconds = ms / 1000;
    const bool bursts = std::exchange(isBurstDue, false) && emitterEnabled;
    bool isAlive = false;
    for (Stream& stream : streams) {
        const Spray& spray = stream.spray;
        if (bursts) stream.owed += spray.count;
        // At a rate of 30, a 16 ms step adds 0.48; the third brings the sum to 1.44, emits one
        // particle and carries 0.44 over.
        if (isEmitting(spray)) stream.owed += spray.rate * seconds;
        for (; stream.owed >= 1; --stream.owed) emit(stream);

        // Exponential, so that two half steps of drag slow a particle as much as one whole step.
        const double slowing = std::exp(-spray.drag * seconds);
        for (Speck& speck : stream.specks) {
            speck.velocity = speck.velocity * slowing + Vec2{0, spray.gravity * seconds};
            speck.position += speck.velocity * seconds;
            speck.rotation += speck.spin * seconds;
            speck.age += ms;
        }
        // Runs after emitting, so `draw` finds only particles with an age below their life and can
        // divide by it.
        std::erase_if(stream.specks, [](const Speck& speck) { return speck.age >= speck.life; });
        isAlive = isAlive || isEmitting(spray) || !stream.specks.empty();
    }
    elapsed += ms;
    // With a rate above 0, `loop` keeps a spray emitting while the emitter is on, so this restart
    // serves effects made of bursts alone.
    if (!isAlive) loop&& emitterEnabled ? play() : end();
}

void ParticleEffect::emit(Stream& stream) {
    const Spray& spray = stream.spray;
    Random& random = engine().decorationRandom;
    const auto within = [&random](const Range& range) { return random.fraction(range.min, range.max); };
    // A heading of 0 gives the direction (0, -1), against positive gravity, and 90 gives (1, 0).
    const double heading = within(spray.angle) * degrees;
    // Particles of a spray without spin start at rotation 0 rather than at a random angle.
    const bool spins = spray.spin.min != 0 || spray.spin.max != 0;
    stream.specks.push_back({
        .position = {spray.area.x * (random() - 0.5), spray.area.y * (random() - 0.5)},
        .velocity = Vec2{std::sin(heading), -std::cos(heading)} * within(spray.speed),
        .size = within(spray.size),
        .rotation = spins ? random() * 2 * pi : 0,
        .spin = within(spray.spin) * degrees,
        .life = within(spray.life),
        .tint = random.pick(spray.tints),
    });
}

void ParticleEffect::end() {
    playing = false;
    for (Stream& stream : streams) stream.specks.clear();
    if (removeWhenFinished) remove();
}

void ParticleEffect::draw(Canvas& canvas) const {
    for (const Stream& stream : streams) {
        const Vec2 size = stream.image->size;
        for (const Speck& speck : stream.specks) {
            const double lived = speck.age / speck.life;
            const double factor = speck.size * math::lerp(math::rcurve(lived), 1, stream.spray.growth);
            // With a life of 600, opacity is 0.5 at age 24, full from 48 to 330, and 0.5 again at
            // 465.
            const double opacity = std::min({1.0, lived / fadeInShare, (1 - lived) / fadeOutShare});

            const Canvas::Scope scope(canvas);
            if (stream.spray.blend == Blend::Additive) canvas.state.blend = Blend::Additive;
            canvas.concat(Transform::translation(speck.position) * Transform::rotation(speck.rotation) *
                          Transform::scaling(factor, factor));
            // Centred on the origin, so that turning and scaling pivot on the particle's position.
            canvas.drawImage(*stream.image, 0, {-size.x / 2, -size.y / 2, size.x, size.y},
                             speck.tint.withAlpha(speck.tint.a * opacity));
        }
    }
}

}  // namespace cw
