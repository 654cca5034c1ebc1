#pragma once

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

namespace cw {

struct Range;

/// A seeded generator that gives the same numbers on every platform.
class Random {
public:
    explicit Random(std::uint64_t seed = 1) : state(seed) {}

    /// A fraction in [0, 1).
    double operator()();
    /// From 1 to `bound`, or from 0 to it when it is below 1, by the rule for two bounds.
    double operator()(double bound);
    /// A whole number, both bounds included, when both bounds are whole; otherwise a fraction below the upper bound.
    double operator()(double min, double max);
    double operator()(const Range& range);
    /// A fraction even when the bounds are whole.
    double fraction(double min, double max);

    /// A place in a list of `count` items, counted from 0; 0 for an empty list.
    std::size_t index(std::size_t count);
    /// A place chosen by weight; any place when all weights are 0.
    std::size_t weightedIndex(std::span<const double> weights);

    /// One item of a list that is not empty.
    template <class List>
    auto& pick(List& items) {
        return items[index(std::size(items))];
    }

    template <class T>
    void shuffle(std::vector<T>& items) {
        for (std::size_t i = 0; i + 1 < items.size(); ++i) std::swap(items[i], items[i + index(items.size() - i)]);
    }

private:
    std::uint64_t state;
};

}  // namespace cw
