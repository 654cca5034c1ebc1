#pragma once

#include <map>

#include "pack/art/Surface.h"
#include "pack/movies/Storyboard.h"

namespace cw::pack {

/// SVG documents by resource id.
using Drawings = std::map<std::string, std::string>;

/// Draws the frames of a storyboard, which must outlive it.
class Camera {
public:
    Camera(const Storyboard& storyboard, const Drawings& drawings);

    Bitmap shoot(int frame) const;

private:
    /// A layer's image, drawn once at the largest size that it is shown at.
    struct Cel {
        std::vector<Surface> frames;
        Vec2 size;
        double pixelsPerUnit = 1;
    };

    void prepare(const std::vector<ShotLayer>& layers, const Drawings& drawings, double pixelsPerUnit);
    void drawLayers(cairo_t* pen, const std::vector<ShotLayer>& layers, double ms, double alpha) const;
    void drawImage(cairo_t* pen, const ShotLayer& layer, double ms, double alpha) const;

    const Storyboard& board;
    std::map<const ShotLayer*, Cel> cels;
};

}  // namespace cw::pack
