#include "core/Random.h"

#include <numeric>

#include "core/Convert.h"
#include "core/Curves.h"

namespace cw {

double Random::operator()() {
    // SplitMix64; the top 53 bits fill a double's mantissa.
    std::uint64_t bits = state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return static_cast<double>((bits ^ (bits >> 31)) >> 11) * 0x1p-53;
}

double Random::operator()(double bound) {
    require(bound >= 0, "The range must be >= 0");
    return (*this)(bound >= 1 ? 1 : 0, bound);
}

double Random::operator()(double min, double max) {
    if (min > max) std::swap(min, max);
    if (!math::isInteger(min) || !math::isInteger(max)) return fraction(min, max);
    return min + std::floor((*this)() * (max - min + 1));
}

double Random::operator()(const Range& range) {
    return (*this)(range.min, range.max);
}

double Random::fraction(double min, double max) {
    if (min > max) std::swap(min, max);
    return min + (*this)() * (max - min);
}

std::size_t Random::index(std::size_t count) {
    return count > 1 ? static_cast<std::size_t>((*this)(0, count - 1.0)) : 0;
}

std::size_t Random::weightedIndex(std::span<const double> weights) {
    require(!weights.empty(), "There is nothing to choose from");
    const double sum = std::accumulate(weights.begin(), weights.end(), 0.0);
    if (sum == 0) return index(weights.size());
    require(sum >= 1, "The weights must add up to 0 or to at least 1");

    const double draw = (*this)(sum);
    std::size_t chosen = 0;
    for (double total = weights[0]; total < draw && chosen + 1 < weights.size();) total += weights[++chosen];
    return chosen;
}

}  // namespace cw
