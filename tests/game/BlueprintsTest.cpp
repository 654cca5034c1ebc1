/*
 * Builds entries of the game's `blueprints` table, or nodes described by small tables, into the
 * current scene and compares what they show with figures worked out by hand. Pages are checked
 * against the window and against the list of linked libraries; progress bars by the clip rectangle
 * of their front; shake generators by the position of the object they move after a known run of
 * time. Several tests resize the window halfway, so that what a node does at a second layout
 * counts as much as how it starts.
 */
#include <regex>

#include "core/Languages.h"
#include "engine/text/Label.h"
#include "engine/text/Texts.h"
#include "game/objects/ProgressBar.h"
#include "game/objects/ShakeGenerator.h"
#include "support/GameTest.h"

namespace cw {
namespace {

class BlueprintsTest : public GameTest {
protected:
    // The new child stays in the scene until a test removes it, so the reference holds for the
    // rest of a test that does not.
    GameNode& build(std::string_view name) { return scene().newChild(engine.globals["blueprints"][name].table()); }
};

TEST_F(BlueprintsTest, PagesFollowTheWindow) {
    const GameNode& caption = build("month_later");
    const GameNode& thanks = build("credits34");
    const GameNode& teaser = build("teaser_text1");
    // The pages already stand when the window changes, so the layout has to run again for existing
    // nodes.
    resizeWindow(1920, 1080);
    // Read after the resize, so that the centre is that of the new window.
    const Vec2 middle = engine.unitSize() / 2;
    for (const GameNode* page : {&caption, &thanks, &teaser}) EXPECT_EQ(page->size(), engine.unitSize());
    EXPECT_EQ(caption.child("l").position, middle);
    // Offsets from the centre, with y growing downwards: `l_1` stands 165 units above it and
    // `l_11` 535 below, 700 apart.
    EXPECT_EQ(thanks.child("l_1").position, (middle + Vec2{0, -165}));
    EXPECT_EQ(thanks.child("l_11").position, (middle + Vec2{0, 535}));
    EXPECT_EQ(teaser.child("like").position, middle);
}

// Each language is checked both ways. Every linked name must be on the page; once those are cut
// out, the rest may hold no digit, no underscore and no run of four or more Latin letters, so a
// joining word such as "and" passes and a further library name of four letters does not.
TEST_F(BlueprintsTest, TheBuiltWithPageNamesTheLibrariesThatAreLinkedAndNoOthers) {
    // What CMakeLists.txt, tools/pack/CMakeLists.txt and tests/CMakeLists.txt link, by the names the projects go by;
    // the longer first, so that no name is taken for a part of another.
    const std::string_view linked[] = {"JSON for Modern C++",
                                       "stb_rect_pack",
                                       "OpenAL Soft",
                                       "libunibreak",
                                       "Ogg Vorbis",
                                       "GoogleTest",
                                       "FreeType",
                                       "HarfBuzz",
                                       "librsvg",
                                       "pugixml",
                                       "Theora",
                                       "libpng",
                                       "cairo",
                                       "CLI11",
                                       "SDL2",
                                       "fmt"};
    for (const std::string_view code : languageCodes) {
        engine.texts().setLanguage(code);
        GameNode& page = build("credits21");
        std::string named;
        // `l_1` is left out, so its words are not taken for names. The line break keeps the end of
        // one label from running into the start of the next.
        page.forEachDescendant<Label>([&](const Label& line) {
            if (line.name != "l_1") named += line.text() + "\n";
        });
        page.remove();
        for (const std::string_view library : linked) {
            // Only the first occurrence is cut out, so a name such as "cairo" that is listed twice
            // leaves a copy for the check below.
            const std::size_t at = named.find(library);
            // This has to stop the test, since `erase` throws when it is given `npos`.
            ASSERT_NE(at, std::string::npos) << code << " leaves out " << library;
            named.erase(at, library.size());
        }
        // What is left only joins the names.
        EXPECT_FALSE(std::regex_search(named, std::regex("[A-Za-z0-9_]{4,}|[0-9_]"))) << code << ": " << named;
    }
}

TEST_F(BlueprintsTest, AProgressBarClipsItsFillAndCapsItsLabel) {
    auto& bar = dynamic_cast<ProgressBar&>(build("progressbar_fix"));
    // Progress covers only what lies between 12 units at the start and 13 at the end. With a front
    // 225 wide that is 200, and half progress would show 12 + 100 = 112.
    const double fillWidth = bar.front->size().x - 12 - 13;
    // Progress below 0 counts as 0, which still shows the first 12 units. The label rounds down:
    // 0.996 reads 99%, where rounding to the nearest would claim 100% too early.
    const std::tuple<double, double, const char*> cases[] = {
        {-0.5, 12, "0%"}, {0.5, 12 + fillWidth / 2, "50%"}, {0.996, 12 + fillWidth * 0.996, "99%"}};
    for (const auto& [progress, clipWidth, text] : cases) {
        bar.setProgress(progress);
        EXPECT_DOUBLE_EQ(bar.front->clipRect->width, clipWidth);
        EXPECT_EQ(bar.front->clipRect->x, bar.front->bounds().x);
        EXPECT_EQ(bar.label->text(), text);
    }
    // A full bar drops the clip altogether, so the 13 units at the end show as well.
    bar.setProgress(1.4);
    EXPECT_FALSE(bar.front->clipRect);
    EXPECT_EQ(bar.label->text(), "100%");
}

TEST_F(BlueprintsTest, AVerticalProgressBarFillsUpwardsAndClipsAgainOnUpdate) {
    auto& bar = scene().add<ProgressBar>(table(
        "{horizontal = false, progress = 0.25, startClip = 10, endClip = 20, front = {width = 30, height = 110}}"));
    // The end clip lies at the bottom: 20 + 0.25 * (110 - 10 - 20) = 40 units are shown, and they
    // start at 110 - 40 = 70.
    EXPECT_EQ(bar.front->clipRect, (Rect{0, 70, 30, 40}));

    bar.front->setSize({30, 230});
    EXPECT_EQ(bar.front->clipRect, (Rect{0, 70, 30, 40}));
    // A new size of the front does not move the clip by itself; the bar's `update` does, called
    // with the bar as its argument. Then 20 + 0.25 * 200 = 70 units show, from 230 - 70 = 160.
    bar.getField("update").call(std::array{Value(bar)});
    EXPECT_EQ(bar.front->clipRect, (Rect{0, 160, 30, 70}));
}

TEST_F(BlueprintsTest, AShakeGeneratorWavesOnceStartedAndDoesNotDriftAtAResize) {
    GameNode& fish = scene().add<GameNode>({{"x", 100}, {"y", 200}});
    // With both random strengths at 0 only the regular wave is left, which can be predicted
    // exactly.
    auto& generator = scene().add<ShakeGenerator>({{"target", fish}, {"randomStrengthX", 0}, {"randomStrengthY", 0}});
    run(100);
    EXPECT_EQ(fish.position, (Vec2{100, 200}));

    generator.onLevelInitialized();
    run(500);
    resizeWindow(1920, 1080);
    run(500);
    // The two runs make 1000 ms, at 0.002 per ms for x and 0.02 for y, hence 2 and 20. An offset
    // taken over into the resting place at the resize would show here.
    EXPECT_NEAR(fish.position.x, 100 + std::sin(2.0) * 5, 1e-6);
    EXPECT_NEAR(fish.position.y, 200 + std::cos(20.0) * 3, 1e-6);
}

TEST_F(BlueprintsTest, AnAutoStartedShakeGeneratorJittersAndRestsWhereALayoutPutsItsObject) {
    // The order of the children decides whose layout runs first, and the result must not depend on
    // it.
    for (const bool isObjectFirst : {true, false}) {
        SCOPED_TRACE(isObjectFirst ? "the object's layout first" : "the generator's layout first");
        // The second round would otherwise begin with the window that the first one left.
        resizeWindow(1280, 960);
        GameNode& stage = scene().add<GameNode>();
        GameNode* fish = isObjectFirst ? &stage.add<GameNode>() : nullptr;
        auto& generator = stage.add<ShakeGenerator>({{"autoStart", true}, {"randomStrengthY", 0}});
        if (!fish) fish = &stage.add<GameNode>();
        // Set by hand, as the object may not exist yet when the generator is built.
        generator.object = *fish;
        fish->handlers.layout = [this, fish] { fish->position = {engine.unitSize().x - 100, 200}; };
        // The handler was attached after the object was added, so the layout is run once to put
        // the object in its place.
        stage.layoutTree();
        const auto jitter = [&](const char* name) { return generator.getField(name).number(); };

        run(EngineTest::frameMs);
        EXPECT_LE(std::abs(jitter("randomOffsetX")), 2);
        EXPECT_EQ(jitter("randomOffsetY"), 0);
        EXPECT_EQ(jitter("randomTimerY"), 200);
        // Place, jitter and wave add up; 0.02 is the phase of x after 10 ms.
        EXPECT_NEAR(fish->position.x, engine.unitSize().x - 100 + jitter("randomOffsetX") + std::sin(0.02) * 5, 1e-6);

        run(500 - EngineTest::frameMs);
        resizeWindow(1920, 1080);
        run(500);
        // The jitter is read anew, as it may have changed since the first frame.
        EXPECT_NEAR(fish->position.x, engine.unitSize().x - 100 + jitter("randomOffsetX") + std::sin(2.0) * 5, 1e-6);
        EXPECT_NEAR(fish->position.y, 200 + std::cos(20.0) * 3, 1e-6);
        stage.remove();
    }
}

}  // namespace
}  // namespace cw
