#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/Geometry.h"
#include "platform/DrawList.h"
#include "platform/InputEvent.h"

namespace cw {

struct WindowSettings {
    std::string title;
    int width = 1280;
    int height = 720;
    /// The shapes, width over height, that the game can be shown in. Where the desktop has no room for the window's
    /// size, the window takes the desktop's shape within these.
    double minAspectRatio = 4.0 / 3;
    double maxAspectRatio = 16.0 / 9;
};

/// Where frames are shown and input comes from.
class Window {
public:
    virtual ~Window() = default;

    /// In pixels, which on a high-DPI screen are more than the window's nominal size.
    virtual Vec2 size() const = 0;
    /// A `Resized` event follows.
    virtual void resize(int width, int height) = 0;
    virtual void setTitle(const std::string& title) = 0;
    virtual void setFullScreen(bool fullScreen) = 0;
    virtual bool isMinimized() const = 0;
    /// The frames a second of the display that the window is on, or 0 where it does not say.
    virtual double refreshRate() const { return 0; }
    /// Whether the processor draws the frames, with no graphics hardware, so that each costs it many milliseconds.
    virtual bool drawsInSoftware() const { return false; }

    virtual std::optional<InputEvent> pollEvent() = 0;
    /// `Text` events arrive only while this is on.
    virtual void setTextInput(bool on) = 0;

    virtual std::unique_ptr<Texture> createTexture(const Bitmap& bitmap) = 0;
    /// False for a window whose textures are blank, since it never shows a picture.
    virtual bool drawsTextures() const { return true; }
    /// Draws the list over black and shows it.
    virtual void present(const DrawList& frame) = 0;
    /// Draws the list over black and reads it back.
    virtual Bitmap capture(const DrawList& frame) = 0;
};

}  // namespace cw
