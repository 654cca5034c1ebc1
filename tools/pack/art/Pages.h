#pragma once

#include <vector>

namespace cw::pack {

struct PackedImage;

/// One texture of a section.
struct Page {
    int width = 0;
    int height = 0;
    std::vector<PackedImage*> images;
};

/// Gives the images of a section their places, on few pages. The images of one sheet, which tend to be drawn
/// together, share a page wherever they can.
std::vector<Page> layOutPages(const std::vector<PackedImage*>& images);

}  // namespace cw::pack
