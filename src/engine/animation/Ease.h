#pragma once

#include <array>

namespace cw {

enum class Ease {
    Linear,
    /// Starts slowly.
    In,
    /// Ends slowly.
    Out,
    InOut,
    /// Overshoots and settles: pops things in.
    Over,
    /// First draws back a little: shrinks things away.
    Back,
    /// Starts slowly and overshoots.
    InOver,
};

constexpr auto enumNames(Ease) {
    return std::array{"linear", "in", "out", "inOut", "over", "back", "inOver"};
}

double applyEase(Ease ease, double fraction);

}  // namespace cw
