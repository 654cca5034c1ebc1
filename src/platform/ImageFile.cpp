/*
 * Reads and writes PNG through libpng's simplified interface, with pixels always exchanged as
 * RGBA, eight bits a channel. Reading takes two steps: a begin call parses the header and fills in
 * the size, then `readPixels` decodes into a bitmap of that size. A `Png` object carries libpng's
 * state between the steps and frees it on every way out, while `check` turns a failed call into a
 * `Fault`.
 */
#include "platform/ImageFile.h"

#include <png.h>

#include "core/Fault.h"

namespace cw {
namespace {

struct Png : png_image {
    // Naming the version leaves all other fields zero, as libpng requires before a begin call.
    Png() : png_image{.version = PNG_IMAGE_VERSION} {}
    explicit Png(const Bitmap& bitmap) : Png() {
        width = bitmap.width;
        height = bitmap.height;
        format = PNG_FORMAT_RGBA;
    }
    // A copy would free the same libpng state a second time.
    Png(const Png&) = delete;
    ~Png() { png_image_free(this); }

    void check(int succeeded, const std::string& subject) const {
        if (!succeeded) throw Fault(subject + ": " + message);
    }

    Bitmap readPixels(const std::string& subject) {
        Bitmap bitmap(static_cast<int>(width), static_cast<int>(height));
        readPixels(subject, bitmap);
        return bitmap;
    }

    void readPixels(const std::string& subject, Bitmap& bitmap) {
        // libpng gets a bare pointer and no buffer size, so a smaller bitmap would be written past
        // its end.
        if (bitmap.width != static_cast<int>(width) || bitmap.height != static_cast<int>(height))
            throw Fault(subject + ": the picture is not of the size expected");
        // Set after the begin call, which stores the file's own format here. libpng then converts
        // grey, palette or opaque pictures to RGBA.
        format = PNG_FORMAT_RGBA;
        check(png_image_finish_read(this, nullptr, bitmap.pixels.data(), 0, nullptr), subject);
    }
};

}  // namespace

Bitmap decodePng(std::string_view bytes) {
    Png png;
    // libpng keeps a pointer to the bytes rather than a copy, so they must stay in place until the
    // pixels are read.
    png.check(png_image_begin_read_from_memory(&png, bytes.data(), bytes.size()), "PNG data");
    return png.readPixels("PNG data");
}

std::string encodePng(const Bitmap& bitmap) {
    Png png(bitmap);
    // Trades a larger result for quicker compression; `savePng` leaves this off.
    png.flags = PNG_IMAGE_FLAG_FAST;
    // An upper bound for the buffer. The write call replaces it with the length really used, to
    // which the string is then cut.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
    std::string bytes(size, '\0');
    png.check(png_image_write_to_memory(&png, bytes.data(), &size, 0, bitmap.pixels.data(), 0, nullptr), "PNG data");
    return bytes.substr(0, size);
}

Bitmap loadPng(const std::string& path) {
    Png png;
    png.check(png_image_begin_read_from_file(&png, path.c_str()), path);
    return png.readPixels(path);
}

void loadPng(const std::string& path, Bitmap& pixels) {
    Png png;
    png.check(png_image_begin_read_from_file(&png, path.c_str()), path);
    png.readPixels(path, pixels);
}

void savePng(const Bitmap& bitmap, const std::string& path) {
    Png png(bitmap);
    png.check(png_image_write_to_file(&png, path.c_str(), 0, bitmap.pixels.data(), 0, nullptr), path);
}

Vec2 pngSize(const std::string& path) {
    Png png;
    png.check(png_image_begin_read_from_file(&png, path.c_str()), path);
    // The pixels are never decoded; the destructor drops the read half way.
    return {static_cast<double>(png.width), static_cast<double>(png.height)};
}

}  // namespace cw
