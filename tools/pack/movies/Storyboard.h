#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/Geometry.h"

namespace cw {
class Table;
}

namespace cw::pack {

/// How a value travels from the previous key to its own.
enum class Pace { Linear, In, Out, InOut };

constexpr auto enumNames(Pace) {
    return std::array{"linear", "in", "out", "inOut"};
}

/// One number of a layer over the time of its shot.
struct KeyFrames {
    struct Key {
        double atMs = 0;
        double value = 0;
        Pace ease = Pace::Linear;
    };

    /// The layer's own field gives the value at 0 ms, and those of its `keys` that have the field give the later ones.
    static KeyFrames read(const Table& layer, std::string_view field, double fallback);
    double at(double ms) const;
    double peak() const;

    /// Never empty, and in the order of time.
    std::vector<Key> keys;
};

/// An image centred on (x, y), a group of layers that move together, or both.
struct ShotLayer {
    static ShotLayer fromTable(const Table& desc);

    std::string image;
    /// Above 0, the image's frames play in a loop at this many ms each.
    double frameTime = 0;
    KeyFrames x, y, scale, rotation, alpha;
    /// The fraction of the image's width that shows, from its left edge.
    KeyFrames reveal;
    std::vector<ShotLayer> layers;
};

struct Shot {
    static Shot fromTable(const Table& desc);

    double duration = 0;
    /// From and to black, in ms.
    double fadeIn = 0;
    double fadeOut = 0;
    /// Back to front.
    std::vector<ShotLayer> layers;
};

/// A movie as art/movies/<name>.tbl describes it.
struct Storyboard {
    static Storyboard fromTable(const Table& desc);
    int frameCount() const;

    /// In pixels.
    int width = 0;
    int height = 0;
    /// The size in units of what the shots stand on. It is stretched over the picture.
    Vec2 stage;
    int framesPerSecond = 25;
    /// The id of the sound track; empty for none.
    std::string sound;
    std::vector<Shot> shots;
};

}  // namespace cw::pack
