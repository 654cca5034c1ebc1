#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "pack/sound/Filter.h"

namespace cw::pack {

/// Shapes a buzz into wordless vowels by the three lowest resonances of a mouth.
class Mouth {
public:
    /// `vowels` are letters of "aeioum", passed through evenly. `throat` is 1 for a man, and higher for a smaller
    /// person. Throws a `Fault` for any other letter.
    Mouth(std::string_view vowels, double throat);

    /// `progress` runs from 0 to 1.
    void moveTo(double progress);
    double pass(double sample);

private:
    struct Formant {
        double hertz;
        double gain;
    };
    using Shape = std::array<Formant, 3>;

    static Shape shapeOf(char vowel);

    std::vector<Shape> shapes;
    double throat;
    std::array<Filter, 3> filters;
    std::array<double, 3> gains{};
};

}  // namespace cw::pack
