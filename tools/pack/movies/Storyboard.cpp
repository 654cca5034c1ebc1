/*
 * Reads a storyboard from its table and works out the values of its layers at a given time. The
 * tables nest as the types do, from storyboard to shots to layers, and a layer may hold layers of
 * its own. Each animated number becomes a separate track of keys, so a key in the table need only
 * name the fields that it changes. The checks made while reading are what lets the later lookups
 * go without their own.
 */
#include "pack/movies/Storyboard.h"

#include <algorithm>

#include "core/Convert.h"
#include "core/Curves.h"

namespace cw::pack {
namespace {

double paced(Pace pace, double t) {
    if (pace == Pace::In) return math::jcurve(t);
    if (pace == Pace::Out) return math::rcurve(t);
    return pace == Pace::InOut ? math::scurve(t) : t;
}

}  // namespace

// With x = 10 and the keys {at = 500, x = 20} and {at = 800, alpha = 0}, the track of x has 10 at
// 0 ms and 20 at 500 ms, and the second key is passed over.
KeyFrames KeyFrames::read(const Table& layer, std::string_view field, double fallback) {
    KeyFrames track{{{.value = fieldOf(layer, field, fallback)}}};
    for (const Table& key : fieldOf(layer, "keys", std::vector<Table>())) {
        if (!key.has(field)) continue;
        const auto atMs = fieldOf<double>(key, "at");
        // Strictly rising times, starting above 0, keep `at` from dividing by zero and let it use
        // a binary search.
        require(atMs > track.keys.back().atMs, "the keys of '" + std::string(field) + "' must go forward in time");
        track.keys.push_back({atMs, fieldOf<double>(key, field), fieldOf(key, "ease", Pace::Linear)});
    }
    return track;
}

// The first key is at 0 and the time is raised to at least 0, so `next` is never the first key and
// there is always one before it. Between 10 at 0 ms and 20 at 500 ms, a linear pace gives 15 at
// 250 ms; from the last key on, its value holds.
double KeyFrames::at(double ms) const {
    const auto next = std::ranges::upper_bound(keys, std::max(ms, 0.0), {}, &Key::atMs);
    const Key& previous = *std::prev(next);
    if (next == keys.end()) return previous.value;
    const double progress = (ms - previous.atMs) / (next->atMs - previous.atMs);
    // The pace comes from the key being approached, not from the one left behind.
    return std::lerp(previous.value, next->value, paced(next->ease, progress));
}

// Looks at the keys alone, not at the values between them.
double KeyFrames::peak() const {
    return std::ranges::max(keys, {}, &Key::value).value;
}

ShotLayer ShotLayer::fromTable(const Table& desc) {
    return {.image = fieldOf<std::string>(desc, "image"),
            .frameTime = fieldOf(desc, "frameTime", 0.0),
            .x = KeyFrames::read(desc, "x", 0),
            .y = KeyFrames::read(desc, "y", 0),
            .scale = KeyFrames::read(desc, "scale", 1),
            .rotation = KeyFrames::read(desc, "rotation", 0),
            .alpha = KeyFrames::read(desc, "alpha", 1),
            .reveal = KeyFrames::read(desc, "reveal", 1),
            .layers = fieldOf(desc, "layers", std::vector<ShotLayer>())};
}

Shot Shot::fromTable(const Table& desc) {
    return {.duration = fieldOf<double>(desc, "duration"),
            .fadeIn = fieldOf(desc, "fadeIn", 0.0),
            .fadeOut = fieldOf(desc, "fadeOut", 0.0),
            .layers = fieldOf<std::vector<ShotLayer>>(desc, "layers")};
}

Storyboard Storyboard::fromTable(const Table& desc) {
    Storyboard board{.width = fieldOf<int>(desc, "width"),
                     .height = fieldOf<int>(desc, "height"),
                     .stage = fieldOf<Vec2>(desc, "stage"),
                     .sound = fieldOf<std::string>(desc, "sound"),
                     .shots = fieldOf<std::vector<Shot>>(desc, "shots")};
    readField(desc, "framesPerSecond", board.framesPerSecond);
    require(board.width > 0 && board.height > 0 && board.stage.x > 0 && board.stage.y > 0, "the movie has no size");
    // This also rules out a board without shots, for which `Camera::shoot` would have no first
    // shot to take.
    require(board.frameCount() > 0, "the movie has no frames");
    return board;
}

int Storyboard::frameCount() const {
    double totalMs = 0;
    for (const Shot& shot : shots) totalMs += shot.duration;
    // Rounds the whole length once, so fractions of a frame do not add up over the shots: 1500 and
    // 1010 ms at 25 frames a second give 62.75, so 63 frames.
    return static_cast<int>(std::lround(totalMs * framesPerSecond / 1000));
}

}  // namespace cw::pack
