/*
 * Passes input, time and drawing on to the engine's components. Window events go through
 * `handleInput`, which turns positions into units before the scenes see them. `update` moves
 * scenes and then sound by the same capped time. `draw` and `capture` both take their triangles
 * from `buildFrame`, which refills one shared draw list.
 */
#include "engine/Engine.h"

#include <algorithm>

#include "engine/Canvas.h"
#include "engine/Viewport.h"
#include "engine/scenes/SceneManager.h"
#include "engine/sound/SoundManager.h"
#include "engine/text/Fonts.h"
#include "platform/Window.h"

namespace cw {
namespace {

/// A longer frame (a dragged window, a sleeping laptop) counts as this long.
constexpr double longestFrameMs = 250;

}  // namespace

Vec2 Engine::unitSize() const {
    return windowViewport->unitSize();
}

void Engine::pollInput() {
    while (const auto event = window().pollEvent()) handleInput(*event);
}

void Engine::handleInput(const InputEvent& event) {
    if (event.type == InputEvent::Type::Quit) return quit();
    if (event.type == InputEvent::Type::Resized) {
        // The viewport is fitted first, so that the layout works with the new unit size.
        viewport().fit(window().size());
        return scenes().layout();
    }
    InputEvent inUnits = event;
    inUnits.position = viewport().toUnits(event.position);
    log.guard([&] { scenes().handleInput(inUnits); });
}

void Engine::update(double ms) {
    const double capped = std::clamp(ms, 0.0, longestFrameMs);
    scenes().update(capped);
    sound().update(capped);
}

const DrawList& Engine::buildFrame() {
    frame->clear();
    fonts().trim();
    Canvas canvas(*frame);
    // The clip rectangle is given in units, so the transform must be in place before it.
    canvas.concat(viewport().unitsToPixels());
    canvas.clip({0, 0, getUnitWidth(), getUnitHeight()});
    log.guard([&] { scenes().draw(canvas); });
    return *frame;
}

void Engine::draw() {
    window().present(buildFrame());
}

Bitmap Engine::capture() {
    return window().capture(buildFrame());
}

}  // namespace cw
