#pragma once

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/scenes/SceneManager.h"
#include "platform/HeadlessPlatform.h"
#include "platform/TemporaryFolder.h"

namespace cw {

/// A headless engine on the built data, with saved data of its own and an empty scene. Points are in screen units.
/// A logged fault fails the test unless `expectFault` has claimed it.
class EngineTest : public testing::Test {
protected:
    using Factory = std::unique_ptr<Engine> (*)(Platform&, LaunchOptions);
    static constexpr double frameMs = 10;

    explicit EngineTest(const HeadlessSettings& settings = {}, Factory make = makeEngine);
    ~EngineTest() override;

    Scene& scene() { return *engine.scenes().current(); }
    /// Reads a description from table text, such as `{class = "Label", x = 10}`.
    static Table table(std::string_view text);

    /// Advances the game in steps of `frameMs`.
    void run(double ms);
    /// Runs until the condition holds; returns whether it did in time.
    bool runUntil(const Handler<bool()>& condition, double limitMs = 60'000);

    void press(Vec2 at);
    void moveTo(Vec2 to);
    void release(Vec2 at);
    /// Presses, runs one frame and releases.
    void tap(Vec2 at);
    void tap(const GameNode& node) { tap(node.screenBounds().center()); }
    void drag(Vec2 from, Vec2 to, double ms = 200);
    void pressKey(Key key);
    void type(std::string text);
    /// In pixels.
    void resizeWindow(int width, int height);

    /// Draws the frame and reads one point of it. It needs a fixture that renders pictures.
    Pixel pixelAt(Vec2 point);
    Pixel pixelAt(const Bitmap& frame, Vec2 point);

    /// Requires that a fault containing the text is logged by the end of the test.
    void expectFault(std::string part) { expectedFaults.push_back(std::move(part)); }

    TemporaryFolder saveFolder;
    HeadlessPlatform platform;

private:
    static std::unique_ptr<Engine> makeEngine(Platform& machine, LaunchOptions options);
    void sendPointer(InputEvent::Type kind, Vec2 at);

    std::unique_ptr<Engine> ownedEngine;
    std::vector<std::string> expectedFaults;

protected:
    Engine& engine;
};

/// Draws with the real renderer, at half a pixel to the unit, on a screen of 2048 by 1536 units.
class RenderedEngineTest : public EngineTest {
protected:
    RenderedEngineTest() : EngineTest({.width = 1024, .height = 768, .rendersPictures = true}) {}
};

void PrintTo(const Pixel& pixel, std::ostream* out);
void PrintTo(const Vec2& point, std::ostream* out);

}  // namespace cw
