/*
 * Drives an engine by hand: input is passed straight to it, with points turned from units into
 * window pixels, and game time moves only through `run` and `runUntil`, which the gestures use as
 * well. Faults gather in the engine's log during the test and are settled against the expected
 * ones in the destructor.
 */
#include "support/EngineTest.h"

#include <algorithm>

#include "core/TableReader.h"
#include "engine/Viewport.h"
#include "platform/DesktopPlatform.h"

namespace cw {

// The folder and the platform are declared before the engine, so they exist when `make` uses them
// and outlive it. A derived fixture passes its own `make` to get another kind of engine.
EngineTest::EngineTest(const HeadlessSettings& settings, Factory make)
    : platform(settings),
      ownedEngine(make(platform, {.dataDir = installedDataDir(), .saveDir = saveFolder.path(), .language = "en"})),
      engine(*ownedEngine) {
    engine.scenes().showScene();
}

EngineTest::~EngineTest() {
    std::vector<std::string> faults = engine.log.faults();
    for (const std::string& part : expectedFaults) {
        const auto mentionsPart = [&](const std::string& fault) { return fault.find(part) != fault.npos; };
        // One expected part claims all faults that mention it. Two parts that match the same
        // single fault fail, as the first has already removed it.
        if (std::erase_if(faults, mentionsPart) == 0) ADD_FAILURE() << "No fault mentions: " << part;
    }
    for (const std::string& fault : faults) ADD_FAILURE() << "Unexpected fault: " << fault;
}

std::unique_ptr<Engine> EngineTest::makeEngine(Platform& machine, LaunchOptions options) {
    return std::make_unique<Engine>(machine, std::move(options));
}

Table EngineTest::table(std::string_view text) {
    Table scope;
    return readTableText("return " + std::string(text), "test", scope).table();
}

void EngineTest::run(double ms) {
    // The last step is cut to what is left: 25 ms run as 10, 10 and 5.
    for (double left = ms; left > 0; left -= frameMs) engine.update(std::min(left, frameMs));
}

bool EngineTest::runUntil(const Handler<bool()>& condition, double limitMs) {
    // The condition is tested before any update, so one that already holds costs no time. Steps
    // are whole: a limit of 25 allows three updates, 30 ms, and a last test before giving up.
    for (double spent = 0; !condition(); spent += frameMs) {
        if (spent >= limitMs) return false;
        engine.update(frameMs);
    }
    return true;
}

void EngineTest::sendPointer(InputEvent::Type kind, Vec2 at) {
    engine.handleInput({.type = kind, .position = engine.viewport().unitsToPixels().apply(at)});
}

void EngineTest::press(Vec2 at) {
    sendPointer(InputEvent::Type::PointerDown, at);
}

void EngineTest::moveTo(Vec2 to) {
    sendPointer(InputEvent::Type::PointerMove, to);
}

void EngineTest::release(Vec2 at) {
    sendPointer(InputEvent::Type::PointerUp, at);
}

void EngineTest::tap(Vec2 at) {
    press(at);
    run(frameMs);
    release(at);
}

void EngineTest::drag(Vec2 from, Vec2 to, double ms) {
    press(from);
    // Going one frame past `ms` lets the last move land on `to`: for 25 ms the shares are 0.4, 0.8
    // and 1.2, capped at 1.
    for (double spent = frameMs; spent < ms + frameMs; spent += frameMs) {
        moveTo(math::lerp(std::min(spent / ms, 1.0), from, to));
        run(frameMs);
    }
    release(to);
}

void EngineTest::pressKey(Key key) {
    engine.handleInput({.type = InputEvent::Type::KeyDown, .key = key});
}

void EngineTest::type(std::string text) {
    engine.handleInput({.type = InputEvent::Type::Text, .text = std::move(text)});
}

void EngineTest::resizeWindow(int width, int height) {
    engine.window().resize(width, height);
    engine.pollInput();
}

Pixel EngineTest::pixelAt(Vec2 point) {
    // Captures anew on each call; to compare points of one picture, capture once and use the other
    // overload.
    return pixelAt(engine.capture(), point);
}

Pixel EngineTest::pixelAt(const Bitmap& frame, Vec2 point) {
    const Vec2 pixel = engine.viewport().unitsToPixels().apply(point);
    // Checked before the cast, which cuts towards zero and would turn -0.5 into a valid 0.
    require(pixel.x >= 0 && pixel.x < frame.width && pixel.y >= 0 && pixel.y < frame.height, "Outside the window");
    return frame.at(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
}

// The unary plus prints channels as numbers, not as characters.
void PrintTo(const Pixel& pixel, std::ostream* out) {
    *out << "rgba(" << +pixel.r << ", " << +pixel.g << ", " << +pixel.b << ", " << +pixel.a << ")";
}

void PrintTo(const Vec2& point, std::ostream* out) {
    *out << "(" << point.x << ", " << point.y << ")";
}

}  // namespace cw
