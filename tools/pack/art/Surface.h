#pragma once

#include <cairo.h>

#include <memory>

#include "platform/Bitmap.h"

namespace cw::pack {

/// Premultiplied pixels that cairo draws on. It starts out blank.
class Surface {
public:
    Surface(int width, int height);

    int width() const { return cairo_image_surface_get_width(get()); }
    int height() const { return cairo_image_surface_get_height(get()); }
    cairo_surface_t* get() const { return surface.get(); }
    cairo_t* pen() const { return context.get(); }

    /// As 0xAARRGGBB.
    const std::uint32_t* row(int y) const;
    Bitmap toBitmap() const;

private:
    std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> surface;
    std::unique_ptr<cairo_t, void (*)(cairo_t*)> context;
};

}  // namespace cw::pack
