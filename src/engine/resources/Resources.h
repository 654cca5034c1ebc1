#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/Image.h"

namespace cw {

class Engine;

/// The component `ResourceManager`: finds images through the compiled manifest and that of the active language, whose
/// records win where both list an image.
///
/// An id is a name and a section joined by a colon; one without a section is looked for in "default", then in "game".
/// A section's records are read when one of them is first asked for, and a texture when it is first drawn.
class Resources {
public:
    /// Reads the manifests and runs the text modules that the localized one names.
    explicit Resources(Engine& engine);
    ~Resources();

    /// The reference stays valid for the engine's life. An unknown id is reported once and gives "image_missing:dev".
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

    /// Takes up the manifest of the language that is active now. Images that were handed out change in place.
    void reloadLanguage();

private:
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace cw
