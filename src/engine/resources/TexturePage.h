#pragma once

#include <future>
#include <memory>
#include <optional>
#include <string>

#include "engine/resources/Image.h"
#include "platform/DrawList.h"

namespace cw {

class Engine;

/// A packed texture file, in memory only while it is in use. A damaged file is reported and reads as blank.
class TexturePage : public TextureSource {
public:
    /// Reads the file's header alone; throws a `Fault` when there is none.
    TexturePage(Engine& engine, std::string path);

    /// In texels.
    Vec2 size() const { return texelSize; }
    const Texture& texture() override;
    /// A copy of a part, given in fractions of the page.
    Bitmap pixels(const Rect& uv);
    /// Reads the file the first time, and keeps only which texels are opaque.
    bool isOpaqueAt(Vec2 uv) override;

    bool isLoaded() const { return loaded != nullptr; }
    /// Starts decoding the file on a thread of its own, so that the pages a scene is built with decode side by side
    /// rather than one after another in its first frame. `texture` and `pixels` take the result up.
    void prefetch() override;
    /// Frees the texture unless it was asked for since the previous call.
    void releaseIfUnused();

private:
    Bitmap decode();

    Engine& engine;
    std::string path;
    Vec2 texelSize;
    std::unique_ptr<Texture> loaded;
    /// Kept for `pixels`, which tends to be asked for several frames in a row.
    std::optional<Bitmap> decoded;
    std::future<Bitmap> fetching;
    /// Row by row, once `isOpaqueAt` has been asked.
    std::vector<bool> opaque;
    bool wasUsed = false;
};

}  // namespace cw
