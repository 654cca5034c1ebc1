#include "engine/resources/TexturePage.h"

#include <algorithm>
#include <system_error>
#include <utility>

#include "engine/Engine.h"
#include "platform/ImageFile.h"
#include "platform/Window.h"

namespace cw {

TexturePage::TexturePage(Engine& owner, std::string file)
    : engine(owner), path(std::move(file)), texelSize(pngSize(path)) {}

const Texture& TexturePage::texture() {
    wasUsed = true;
    if (!loaded) loaded = engine.window().createTexture(decoded ? *decoded : decode());
    return *loaded;
}

Bitmap TexturePage::pixels(const Rect& uv) {
    if (!decoded) decoded = decode();
    const auto column = [&](double u) { return std::clamp<int>(std::lround(u * texelSize.x), 0, decoded->width); };
    const auto row = [&](double v) { return std::clamp<int>(std::lround(v * texelSize.y), 0, decoded->height); };
    const int left = column(uv.x), top = row(uv.y);
    Bitmap part(column(uv.right()) - left, row(uv.bottom()) - top);
    if (part.pixels.empty()) return part;
    for (int y = 0; y < part.height; ++y) std::copy_n(&decoded->at(left, top + y), part.width, &part.at(0, y));
    return part;
}

bool TexturePage::isOpaqueAt(Vec2 uv) {
    const int width = static_cast<int>(texelSize.x), height = static_cast<int>(texelSize.y);
    if (opaque.empty()) {
        const Bitmap texels = decoded ? *decoded : decode();
        opaque.resize(static_cast<std::size_t>(width) * height);
        if (texels.width == width && texels.height == height) {
            for (std::size_t i = 0; i < opaque.size(); ++i) opaque[i] = texels.pixels[i].a >= 128;
        }
    }
    const int x = std::clamp<int>(static_cast<int>(uv.x * width), 0, width - 1);
    const int y = std::clamp<int>(static_cast<int>(uv.y * height), 0, height - 1);
    return !opaque.empty() && opaque[static_cast<std::size_t>(y) * width + x];
}

void TexturePage::prefetch() {
    if (loaded || decoded || fetching.valid()) return;
    // The memory is taken here, since what a worker's own heap gets back it keeps resident, and first written there,
    // since touching so many fresh pages takes about as long as decoding them.
    Bitmap texels;
    texels.width = static_cast<int>(texelSize.x);
    texels.height = static_cast<int>(texelSize.y);
    const std::size_t count = static_cast<std::size_t>(texels.width) * texels.height;
    texels.pixels.reserve(count);
    try {
        fetching = std::async(std::launch::async, [file = path, texels = std::move(texels), count]() mutable {
            texels.pixels.resize(count);
            loadPng(file, texels);
            return std::move(texels);
        });
    } catch (const std::system_error&) {
        // With no thread to spare, the page is decoded when it is first drawn, as it would be without this.
    }
}

void TexturePage::releaseIfUnused() {
    decoded.reset();
    if (std::exchange(wasUsed, false)) return;
    loaded.reset();
    // Waits for a decoding that nothing drew: a page is never read by two threads at once.
    fetching = {};
}

Bitmap TexturePage::decode() {
    Bitmap texels;
    // A damaged file is reported here, on the engine's thread, whichever thread read it.
    if (engine.log.guard([&] { texels = fetching.valid() ? fetching.get() : loadPng(path); })) return texels;
    return {static_cast<int>(texelSize.x), static_cast<int>(texelSize.y)};
}

}  // namespace cw
