#pragma once

#include <SDL.h>

#include <memory>
#include <span>
#include <string>

#include "platform/Window.h"

namespace cw {

/// SDL's video system with one window and its renderer. It throws a `Fault` when one of them cannot be had.
class SdlDisplay {
public:
    /// `drivers` names SDL's video drivers in the order to try them, separated by commas.
    SdlDisplay(const std::string& drivers, const WindowSettings& settings, Uint32 windowFlags, Uint32 rendererFlags);

    SDL_Window* window() const { return sdlWindow.get(); }
    Vec2 pixelSize() const;
    /// SDL's own renderer, or GL that Mesa draws on the processor.
    bool drawsInSoftware() const { return isSoftware; }

    std::unique_ptr<Texture> createTexture(const Bitmap& bitmap);
    void present(const DrawList& frame);
    /// The picture need not have the window's size.
    Bitmap capture(const DrawList& frame, Vec2 size);

private:
    struct VideoSystem {
        explicit VideoSystem(const std::string& drivers);
        VideoSystem(const VideoSystem&) = delete;
        ~VideoSystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
    };

    void render(const DrawList& frame);
    void renderGroup(const DrawList& frame, std::span<const DrawList::Batch> batches);
    SDL_Texture* sheetOfSize(int width, int height);
    void renderBatch(const DrawList& frame, const DrawList::Batch& batch);

    VideoSystem video;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> sdlWindow{nullptr, SDL_DestroyWindow};
    std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> renderer{nullptr, SDL_DestroyRenderer};
    bool isSoftware = false;
    std::vector<SDL_Vertex> corners;
    /// What groups are drawn on.
    std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)> sheet{nullptr, SDL_DestroyTexture};
    /// Whether the renderer lays the sheet on as colours that are already multiplied by their opacity.
    bool sheetIsPremultiplied = false;
};

}  // namespace cw
