/*
 * Wraps a cairo image and its drawing context, and converts the result into a Bitmap with straight
 * alpha.
 */
#include "pack/art/Surface.h"

#include "core/Fault.h"

namespace cw::pack {

// The context is created from the surface, so the surface must be declared first in the class.
// Cairo reports failure through the status of the objects, and the context takes over an error of
// its surface.
Surface::Surface(int width, int height)
    : surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy),
      context(cairo_create(get()), cairo_destroy) {
    require(cairo_status(pen()) == CAIRO_STATUS_SUCCESS, "the picture is too large");
}

const std::uint32_t* Surface::row(int y) const {
    // Drawing that cairo still holds back must reach memory before the pixels are read.
    cairo_surface_flush(get());
    return reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(get())) + std::ptrdiff_t{y} * width();
}

Bitmap Surface::toBitmap() const {
    Bitmap bitmap(width(), height());
    const std::uint32_t* source = row(0);
    for (Pixel& pixel : bitmap.pixels) {
        const std::uint32_t argb = *source++;
        const std::uint32_t alpha = argb >> 24;
        // A clear pixel has no colour to recover, and dividing by its alpha would fail.
        if (alpha == 0) continue;
        // Undoes the premultiplication: red 64 at alpha 128 becomes 64 * 255 / 128 = 127.
        const auto channel = [&](int shift) { return static_cast<std::uint8_t>((argb >> shift & 0xff) * 255 / alpha); };
        pixel = {channel(16), channel(8), channel(0), static_cast<std::uint8_t>(alpha)};
    }
    return bitmap;
}

}  // namespace cw::pack
