#pragma once

#include <string>
#include <vector>

#include "platform/Bitmap.h"

namespace cw::pack {

class Build;

struct PreviewOptions {
    std::vector<std::string> sheets;
    /// Pixels to a unit. At 0 it is chosen so that the contact sheet suits a screen.
    double scale = 0;
    /// Leaves out the images whose id does not contain this.
    std::string only;
    std::string language = "en";
};

/// A contact sheet: every frame of every image in its box, with its name and size.
Bitmap drawPreview(const Build& build, const PreviewOptions& options);

}  // namespace cw::pack
