/*
 * Maps the elapsed fraction of an animation to the fraction of its change, which for some eases
 * leaves the range 0 to 1 on the way.
 */
#include "engine/animation/Ease.h"

#include "core/Curves.h"

namespace cw {
namespace {

/// Dips a tenth below 0 on its way to 1.
double drawBack(double f) {
    constexpr double tension = 1.70158;
    return f * f * ((tension + 1) * f - tension);
}

// `drawBack` turned end for end: its low of -0.1 near 0.42 becomes a high of 1.1 near 0.58.
double overshoot(double f) {
    return 1 - drawBack(1 - f);
}

}  // namespace

double applyEase(Ease ease, double fraction) {
    // Makes both ends exact, whatever the curve.
    if (fraction <= 0 || fraction >= 1) return math::clamp(fraction, 0, 1);
    switch (ease) {
        case Ease::Linear:
            return fraction;
        case Ease::In:
            return math::jcurve(fraction);
        case Ease::Out:
            return math::rcurve(fraction);
        case Ease::InOut:
            return math::scurve(fraction);
        case Ease::Over:
            return overshoot(fraction);
        case Ease::Back:
            return drawBack(fraction);
        case Ease::InOver:
            return overshoot(math::jcurve(fraction));
    }
    return fraction;
}

}  // namespace cw
