#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/Image.h"
#include "engine/resources/Manifest.h"

namespace cw {

class Engine;
class TexturePage;

/// The component `ResourceManager`: finds images through the compiled manifest and the two of the active language,
/// whose records win where both list an image.
///
/// An id is a name and a section joined by a colon; one without a section is looked for in "default", then in "game".
/// A section's records are read when one of them is first asked for, and a texture when it is first drawn.
class Resources {
public:
    /// The manifests are named by their module paths. Throws a `Fault` when one cannot be read.
    Resources(Engine& engine, std::string_view compiledFile, std::string localizedCompiledFile);
    ~Resources();

    /// The reference stays valid for the engine's life. An unknown id is reported once and gives "image_missing:dev";
    /// an image whose texture file is unreadable is reported and looks like "image_error:dev".
    const Image& image(std::string_view id);
    bool hasImage(std::string_view id);
    /// The ids of all images, with their sections, in order.
    std::vector<std::string> imageIds();
    /// The stored texels of a frame, which cover its `area`. The frame number wraps.
    Bitmap pixels(const Image& image, int frame);

    /// Loads a section's textures ahead of their first drawing.
    void preload(std::string_view section);
    /// Drops the textures that were neither drawn nor preloaded since the previous call.
    void releaseUnused();
    int loadedTextureCount() const;

    /// Takes up the active language's manifest. Images that were handed out change in place.
    void reloadLanguage();

private:
    const Image& findImage(std::string_view id);
    Manifest readManifest(std::string_view module) const;
    const ImageRecord* findRecord(std::string_view id);
    const ImageRecord& builtInRecord(std::string_view id);
    const Image& imageOf(const ImageRecord& record);
    Image makeImage(const ImageRecord& record);
    Image makeImageOrError(const ImageRecord& record);
    TexturePage& pageOf(const ImageRecord& record);

    Engine& engine;
    std::string localizedModule;
    std::string language;
    Manifest compiled;
    Manifest localized;
    Manifest extras;
    /// By file. Neither pages nor images are ever erased, since nodes point at them.
    std::map<std::string, std::unique_ptr<TexturePage>> pages;
    std::map<std::string, Image, std::less<>> images;
};

}  // namespace cw
