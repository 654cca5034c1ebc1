#pragma once

#include <vector>

#include "pack/art/Sheet.h"
#include "platform/Bitmap.h"

namespace cw::pack {

/// The section of the art that only movies show. It gets no textures.
inline constexpr const char* movieSection = "movies";

/// Encodes each storyboard art/movies/<name>.tbl as video/<name>.ogv. Sound must have been packed already.
void packMovies(Build& build, const std::vector<SheetImage>& images);

/// Frames from all through a storyboard, in rows.
Bitmap previewMovie(const Build& build, const std::string& path);

}  // namespace cw::pack
