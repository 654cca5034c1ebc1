#pragma once

#include <algorithm>
#include <optional>
#include <vector>

namespace cw {

/// The time that a mini-game has taken, against the falling times within which it earns its hearts.
class PlayClock {
public:
    PlayClock() = default;
    /// Only the first `maxHearts` times count, each scaled by `timeFactor`.
    PlayClock(std::vector<double> heartTimes, std::size_t maxHearts, double timeFactor) : times(std::move(heartTimes)) {
        times.resize(std::min(times.size(), maxHearts));
        for (double& time : times) time *= timeFactor;
    }

    void advance(double ms) { elapsed += ms; }

    int heartCount() const { return static_cast<int>(times.size()); }
    int heartsLeft() const {
        return static_cast<int>(std::ranges::count_if(times, [this](double time) { return elapsed <= time; }));
    }
    bool hasRunOut() const { return !times.empty() && elapsed > times.front(); }
    /// The share of the time limit that is used, from 0 to 1.
    double progress() const { return times.empty() ? 0 : std::min(1.0, elapsed / times.front()); }
    /// What is left of the time limit, in ms; none when there is no limit.
    std::optional<double> msLeft() const {
        if (times.empty()) return std::nullopt;
        return std::max(0.0, times.front() - elapsed);
    }
    /// The progress at which a heart is lost.
    double progressOfHeart(int index) const { return times[index] / times.front(); }

private:
    std::vector<double> times;
    double elapsed = 0;
};

}  // namespace cw
