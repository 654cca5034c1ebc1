/*
 * Presents one SDL-backed display as the engine's Window. Size, textures, drawing and captures go
 * straight to the SdlDisplay member, which the window owns, while resizing, window state and
 * events have their own bodies. Input comes out as the engine's InputEvent, so callers handle no
 * SDL types.
 */
#pragma once

#include "platform/sdl/SdlDisplay.h"

namespace cw {

/// A resizable window on the player's desktop.
class SdlWindow final : public Window {
public:
    explicit SdlWindow(const WindowSettings& settings);

    Vec2 size() const override { return display.pixelSize(); }
    void resize(int width, int height) override;
    void setTitle(const std::string& title) override;
    void setFullScreen(bool fullScreen) override;
    bool isMinimized() const override;
    bool drawsInSoftware() const override { return display.drawsInSoftware(); }
    double refreshRate() const override;

    std::optional<InputEvent> pollEvent() override;
    void setTextInput(bool on) override;

    std::unique_ptr<Texture> createTexture(const Bitmap& bitmap) override { return display.createTexture(bitmap); }
    void present(const DrawList& frame) override { display.present(frame); }
    // Captures at the current pixel size, so the bitmap matches what the window shows now.
    Bitmap capture(const DrawList& frame) override { return display.capture(frame, size()); }

private:
    std::optional<InputEvent> translate(const SDL_Event& event) const;
    InputEvent pointerEvent(InputEvent::Type type, int x, int y) const;

    SdlDisplay display;
};

}  // namespace cw
