/*
 * Opens the game's window through `SdlDisplay` and turns SDL's events into the game's own. Hints
 * are set before the video system starts, and the window stays hidden until its renderer exists.
 * Each poll takes events off SDL's queue until one has a meaning for the game, and pointer
 * positions are scaled from window units to pixels on the way.
 */
#include "platform/sdl/SdlWindow.h"

#include "core/Fault.h"

namespace cw {
namespace {

using Type = InputEvent::Type;

// The smallest size a player can drag the window to, in window units rather than pixels.
constexpr int minWidth = 320;
constexpr int minHeight = 240;

// A variable that is set but empty counts as not set.
bool isSet(const char* variable) {
    const char* value = SDL_getenv(variable);
    return value && *value;
}

/// Left to itself, SDL falls back to a driver that shows nothing, and the game would run unseen.
std::string videoDrivers() {
    // A driver chosen by the user goes to SDL unchanged, even one that shows nothing.
    if (isSet("SDL_VIDEODRIVER")) return SDL_getenv("SDL_VIDEODRIVER");
    if (isSet("WAYLAND_DISPLAY")) return "x11,wayland";
    require(isSet("DISPLAY"), "Cannot open the display: neither DISPLAY nor WAYLAND_DISPLAY is set");
    return "x11";
}

// The hints come first because SDL reads some of them only while it starts video or creates the
// window. The display is built directly in the caller's member, as it cannot be copied.
SdlDisplay openDisplay(const WindowSettings& settings) {
    // The first finger acts as the mouse, and a drag goes on beyond the window's edge.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "1");
    // The click that brings the window to the front also counts as a click in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    return {videoDrivers(), settings, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN,
            SDL_RENDERER_PRESENTVSYNC};
}

// Keys that type characters are mostly left out, as they arrive as `Text` events. `Key::None`
// makes the caller drop the event.
Key toKey(SDL_Keycode code) {
    switch (code) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return Key::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Enter;
        case SDLK_BACKSPACE:
            return Key::Backspace;
        case SDLK_SPACE:
            return Key::Space;
        default:
            return Key::None;
    }
}

// Backspace alone may repeat, so that holding it goes on erasing.
std::optional<InputEvent> keyEvent(const SDL_KeyboardEvent& event) {
    const Key key = toKey(event.keysym.sym);
    // A held Escape must not close one dialog after another.
    if (key == Key::None || (event.repeat && key != Key::Backspace)) return std::nullopt;
    return InputEvent{.type = Type::KeyDown, .key = key};
}

std::optional<InputEvent> windowEvent(const SDL_WindowEvent& event) {
    // SDL sends this for size changes made by the program as well as by the user, so `resize` is
    // followed by a `Resized` event too. The event carries no size.
    if (event.event == SDL_WINDOWEVENT_SIZE_CHANGED) return InputEvent{.type = Type::Resized};
    if (event.event == SDL_WINDOWEVENT_FOCUS_LOST) return InputEvent{.type = Type::FocusLost};
    return std::nullopt;
}

}  // namespace

SdlWindow::SdlWindow(const WindowSettings& settings) : display(openDisplay(settings)) {
    SDL_SetWindowMinimumSize(display.window(), minWidth, minHeight);
    // SDL may begin with text input on, whereas `Text` events are promised only after
    // `setTextInput(true)`.
    SDL_StopTextInput();
    // Making the renderer can replace the window, so it is shown only now.
    SDL_ShowWindow(display.window());
}

void SdlWindow::resize(int width, int height) {
    SDL_SetWindowSize(display.window(), width, height);
}

void SdlWindow::setTitle(const std::string& title) {
    SDL_SetWindowTitle(display.window(), title.c_str());
}

// Desktop full screen covers the screen without changing its display mode.
void SdlWindow::setFullScreen(bool fullScreen) {
    SDL_SetWindowFullscreen(display.window(), fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

// A hidden window counts as minimized, since it shows nothing either.
bool SdlWindow::isMinimized() const {
    return SDL_GetWindowFlags(display.window()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN);
}

// Zero stands for a failed query, and SDL itself reports 0 for an unspecified rate.
double SdlWindow::refreshRate() const {
    SDL_DisplayMode mode{};
    const int index = SDL_GetWindowDisplayIndex(display.window());
    return index >= 0 && SDL_GetCurrentDisplayMode(index, &mode) == 0 ? mode.refresh_rate : 0;
}

void SdlWindow::setTextInput(bool on) {
    on ? SDL_StartTextInput() : SDL_StopTextInput();
}

// Events without a meaning here are passed over inside the loop, so an empty result means that the
// queue is empty, and a caller may poll until then.
std::optional<InputEvent> SdlWindow::pollEvent() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (auto translated = translate(event)) return translated;
    }
    return std::nullopt;
}

std::optional<InputEvent> SdlWindow::translate(const SDL_Event& event) const {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Other buttons are ignored. Touches come in here as well, as the left button, through
            // the hint set in `openDisplay`.
            if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
            return pointerEvent(event.type == SDL_MOUSEBUTTONDOWN ? Type::PointerDown : Type::PointerUp, event.button.x,
                                event.button.y);
        case SDL_MOUSEMOTION:
            return pointerEvent(Type::PointerMove, event.motion.x, event.motion.y);
        case SDL_KEYDOWN:
            return keyEvent(event.key);
        case SDL_TEXTINPUT:
            return InputEvent{.type = Type::Text, .text = event.text.text};
        case SDL_WINDOWEVENT:
            return windowEvent(event.window);
        case SDL_QUIT:
            return InputEvent{.type = Type::Quit};
        default:
            return std::nullopt;
    }
}

// SDL reports the mouse in window units, but `size` is in pixels. A window 1280 units and 2560
// pixels wide has density 2, so x = 100 becomes 200. The ratio of the widths serves for y too, and
// a width of 0 gives density 1 instead of a division by zero.
InputEvent SdlWindow::pointerEvent(InputEvent::Type type, int x, int y) const {
    int nominalWidth = 0;
    SDL_GetWindowSize(display.window(), &nominalWidth, nullptr);
    const double density = nominalWidth > 0 ? size().x / nominalWidth : 1;
    return {.type = type, .position = {x * density, y * density}};
}

}  // namespace cw
