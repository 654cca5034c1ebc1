/*
 * Checks what dialogs, window sizes and scene changes do to the node behind them. The fixture puts
 * one clickable full-screen node in the scene and sums up its clicks and its time, so a test sees
 * what gets past a dialog or a scene change. A Handle turns false when its object has gone, which
 * is how the tests see an end.
 */
#include "engine/nodes/Button.h"
#include "support/EngineTest.h"

namespace cw {
namespace {

struct SceneTest : EngineTest {
    SceneTest() {
        behind.handlers.onClick = [this] { ++clicksBehind; };
        behind.handlers.onTick = [this](double ms) { timeBehind += ms; };
    }

    Dialog& open(const Table& fields) {
        Table desc = table(R"({minWidth = 400, minHeight = 200,
            components = {{class = "Button", name = "close", width = 50, height = 50}}})");
        // The given fields are set last, so they replace defaults of the same name.
        fields.forEach([&](const Value& key, const Value& value) { desc.set(key, value); });
        return scene().openDialog(desc);
    }

    GameNode& behind = scene().newChild({{"clickable", true}, {"layout", "fullScreen"}});
    int clicksBehind = 0;
    double timeBehind = 0;
};

TEST_F(SceneTest, AModalDialogKeepsClicksFromTheSceneUntilItHasGone) {
    press({10, 10});
    const Handle<Dialog> dialog = open({});
    int closings = 0;
    dialog->onClosed = [&] { ++closings; };
    // The press came before the dialog and the release after it; the pair must not count as a
    // click.
    release({10, 10});
    tap({10, 10});
    tap(dialog->child("close"));
    tap({10, 10});
    EXPECT_EQ(clicksBehind, 0);

    run(300);
    EXPECT_FALSE(dialog);
    EXPECT_EQ(closings, 1);
    EXPECT_EQ(scene().children().size(), 1u);
    tap({10, 10});
    EXPECT_EQ(clicksBehind, 1);
}

TEST_F(SceneTest, APausingDialogStopsWhatIsBehindItAndEscapeClosesTheTopOne) {
    const Handle<Dialog> lower = open({});
    const Handle<Dialog> upper = open({{"pausesScene", true}});
    run(1000);
    EXPECT_EQ(timeBehind, 0);
    // The pause holds back the lower dialog too: 1000 ms would have been enough for it to open.
    EXPECT_EQ(lower->phase(), Dialog::Phase::Opening);

    pressKey(Key::Escape);
    run(1000);
    EXPECT_FALSE(upper);
    EXPECT_EQ(lower->phase(), Dialog::Phase::Open);
    EXPECT_GT(timeBehind, 0);
}

TEST_F(SceneTest, LayoutsFollowTheWindowBetweenTheTwoAspectRatios) {
    const Dialog& dialog = open({});
    // The width is 1536 units times the window's ratio, held between 4:3 and 16:9: 1500 x 1000
    // gives 1536 * 1.5 = 2304, and 500 x 900 is held at 2048.
    for (const auto& [width, height, units] :
         {std::tuple{800, 600, 2048.0}, {3000, 720, 1536 * 16 / 9.0}, {500, 900, 2048.0}, {1500, 1000, 2304.0}}) {
        resizeWindow(width, height);
        EXPECT_NEAR(behind.size().x, units, 0.01);
        EXPECT_NEAR(dialog.screenBounds().center().x, units / 2, 0.01);
    }
}

TEST_F(SceneTest, ASceneChangeCoversTheOldSceneFirstAndTakesNoClicksMeanwhile) {
    const Handle<Scene> old = scene();
    engine.globals.ensureTable("scenes").set("next", Table());
    engine.scenes().gotoScene(engine.scenes().createScene("next"));
    tap({10, 10});
    EXPECT_TRUE(old);
    EXPECT_EQ(clicksBehind, 0);

    EXPECT_TRUE(runUntil([&] { return !engine.scenes().isChangingScene(); }));
    EXPECT_FALSE(old);
    EXPECT_EQ(scene().name, "next");
}

}  // namespace
}  // namespace cw
