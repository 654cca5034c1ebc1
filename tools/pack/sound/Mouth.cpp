/*
 * Turns letters into sets of three resonances and sends samples through three band filters tuned
 * to them. The constructor looks up the shapes once, `moveTo` blends two neighbouring ones into
 * the filters and gains, and `pass` reads both. The gains start at 0, so nothing is heard until
 * `moveTo` has been called.
 */
#include "pack/sound/Mouth.h"

#include <string>

#include "core/Fault.h"

namespace cw::pack {

Mouth::Mouth(std::string_view vowels, double throat) : throat(throat) {
    require(!vowels.empty(), "A voice needs vowels");
    for (char vowel : vowels) shapes.push_back(shapeOf(vowel));
}

Mouth::Shape Mouth::shapeOf(char vowel) {
    switch (vowel) {
        case 'a':
            return {{{730, 1}, {1150, 0.7}, {2450, 0.3}}};
        case 'e':
            return {{{500, 1}, {1820, 0.7}, {2500, 0.4}}};
        case 'i':
            return {{{300, 0.8}, {2250, 0.6}, {3000, 0.4}}};
        case 'o':
            return {{{480, 1}, {840, 0.7}, {2400, 0.1}}};
        case 'u':
            return {{{320, 0.9}, {800, 0.4}, {2250, 0.05}}};
        case 'm':
            return {{{240, 0.7}, {1000, 0.06}, {2200, 0.03}}};
        default:
            throw Fault(std::string("Unknown vowel ") + vowel);
    }
}

void Mouth::moveTo(double progress) {
    constexpr double bandwidthsHertz[] = {110, 130, 190};
    // With three vowels a progress of 0.75 gives place 1.5, halfway from the second to the third.
    // At 1 the index is already the last shape, and `std::min` keeps `to` on it.
    const double place = progress * (shapes.size() - 1);
    const auto index = static_cast<std::size_t>(place);
    const Shape& from = shapes[index];
    const Shape& to = shapes[std::min(index + 1, shapes.size() - 1)];
    for (std::size_t i = 0; i < filters.size(); ++i) {
        const double hertz = std::lerp(from[i].hertz, to[i].hertz, place - index);
        // The ratio uses the unscaled pitch, so it does not change with the throat.
        filters[i].tune(hertz * throat, hertz / bandwidthsHertz[i]);
        gains[i] = std::lerp(from[i].gain, to[i].gain, place - index);
    }
}

double Mouth::pass(double sample) {
    // Neighbouring resonances are out of phase between their peaks; the changing sign keeps them from cancelling.
    return filters[0].pass(sample).band * gains[0] - filters[1].pass(sample).band * gains[1] +
           filters[2].pass(sample).band * gains[2];
}

}  // namespace cw::pack
