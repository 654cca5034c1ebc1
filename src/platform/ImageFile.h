#pragma once

#include <string>
#include <string_view>

#include "core/Geometry.h"
#include "platform/Bitmap.h"

// PNG pictures. Every function throws a `Fault` for a file that is missing, damaged or cannot be written.

namespace cw {

Bitmap decodePng(std::string_view bytes);
std::string encodePng(const Bitmap& bitmap);

Bitmap loadPng(const std::string& path);
/// Into a bitmap of the file's size, so that the caller decides which thread's memory holds the pixels.
void loadPng(const std::string& path, Bitmap& pixels);
void savePng(const Bitmap& bitmap, const std::string& path);
/// In pixels, from the file's header alone.
Vec2 pngSize(const std::string& path);

}  // namespace cw
