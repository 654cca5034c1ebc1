/*
 * Stands in for the window, sound and browser by recording what is asked of them. The window keeps
 * a size and turns a resize into an event; it draws only through an optional offscreen SDL
 * display, which `capture` needs. Sounds and addresses are appended to lists in the platform
 * object, where the caller can read them afterwards.
 */
#include "platform/HeadlessPlatform.h"

#include <utility>

#include "core/Fault.h"
#include "platform/AudioDevice.h"
#include "platform/sdl/SdlDisplay.h"

namespace cw {
namespace {

// Gives callers a real object to hold and update when there is no display to make textures.
class BlankTexture final : public Texture {
public:
    void update(const Bitmap&, int, int) override {}
};

class HeadlessWindow final : public Window {
public:
    explicit HeadlessWindow(const HeadlessSettings& settings) : pixels{1.0 * settings.width, 1.0 * settings.height} {
        if (!settings.rendersPictures) return;
        // Nothing here reads SDL's events, so SDL must not turn signals into them.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        // The hint must already be set here, since SDL reads it as it starts. The tiny hidden
        // window does not limit pictures: `capture` passes the size it wants.
        display.emplace("offscreen", WindowSettings{.width = 16, .height = 16}, SDL_WINDOW_HIDDEN,
                        SDL_RENDERER_TARGETTEXTURE);
    }

    Vec2 size() const override { return pixels; }
    void resize(int width, int height) override {
        pixels = {1.0 * width, 1.0 * height};
        // Only a flag, so several resizes between two polls give one event, and `size` already
        // tells the latest size when it arrives.
        wasResized = true;
    }
    void setTitle(const std::string&) override {}
    void setFullScreen(bool) override {}
    bool isMinimized() const override { return false; }

    std::optional<InputEvent> pollEvent() override {
        // Clears the flag as it reads it, so a loop that polls until nothing is left comes to an
        // end.
        if (!std::exchange(wasResized, false)) return std::nullopt;
        return InputEvent{.type = InputEvent::Type::Resized};
    }
    void setTextInput(bool) override {}

    std::unique_ptr<Texture> createTexture(const Bitmap& bitmap) override {
        return display ? display->createTexture(bitmap) : std::make_unique<BlankTexture>();
    }
    bool drawsTextures() const override { return display.has_value(); }
    void present(const DrawList&) override {}
    Bitmap capture(const DrawList& frame) override {
        // Throws unless `rendersPictures` was set when the window was opened; `drawsTextures`
        // tells beforehand.
        require(display.has_value(), "This window was opened without pictures");
        return display->capture(frame, pixels);
    }

private:
    Vec2 pixels;
    bool wasResized = false;
    std::optional<SdlDisplay> display;
};

class ListeningAudioDevice final : public AudioDevice {
public:
    explicit ListeningAudioDevice(std::vector<PlayedSample>& played) : samples(played) {}

    std::unique_ptr<Voice> playSample(const std::string& path, const VoiceSettings& settings) override {
        samples.push_back({.file = path, .gain = settings.gain, .pitch = settings.pitch});
        // There is no voice to steer, so callers must cope with null.
        return nullptr;
    }
    // Streams leave no trace in the list, which holds samples alone.
    std::unique_ptr<Voice> playStream(const std::string&, const VoiceSettings&) override { return nullptr; }

private:
    // The platform's own list, so the device must not outlive the platform.
    std::vector<PlayedSample>& samples;
};

}  // namespace

std::unique_ptr<Window> HeadlessPlatform::openWindow(const WindowSettings&) {
    return std::make_unique<HeadlessWindow>(settings);
}

std::unique_ptr<AudioDevice> HeadlessPlatform::openAudioDevice() {
    return std::make_unique<ListeningAudioDevice>(playedSamples);
}

bool HeadlessPlatform::openUrl(const std::string& url) {
    openedUrls.push_back(url);
    // Reports success, so the caller takes the path of a browser that opened.
    return true;
}

}  // namespace cw
