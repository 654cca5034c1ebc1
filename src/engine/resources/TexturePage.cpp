#include "engine/resources/TexturePage.h"

#include <algorithm>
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

void TexturePage::releaseIfUnused() {
    decoded.reset();
    if (!std::exchange(wasUsed, false)) loaded.reset();
}

Bitmap TexturePage::decode() const {
    Bitmap texels;
    if (engine.log.guard([&] { texels = loadPng(path); })) return texels;
    return {static_cast<int>(texelSize.x), static_cast<int>(texelSize.y)};
}

}  // namespace cw
