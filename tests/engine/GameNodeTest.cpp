/*
 * Drives a node tree on a test engine and checks it from the outside: by the state of its nodes,
 * by which callbacks ran, and by single pixels of a drawn frame. The first tests build nodes under
 * the scene, then send taps or let time run, and look at what is left. The drawing tests need the
 * rendered engine, and work out by hand where a point of a node lands on the screen. A point
 * counts as drawn or not by comparing it with white or black, so most sample points lie well away
 * from edges.
 */
#include "engine/Canvas.h"
#include "engine/nodes/Button.h"
#include "engine/nodes/PaintSurface.h"
#include "engine/nodes/ThresholdSprite.h"
#include "support/EngineTest.h"

namespace cw {
namespace {

// What the screen shows where no node has drawn.
constexpr Pixel black{0, 0, 0, 255};
// What a node drawn with "color" shows when nothing tints it.
constexpr Pixel white{255, 255, 255, 255};

using GameNodeTest = EngineTest;

TEST_F(GameNodeTest, BuildsChildrenFromDescriptionsOverTheirStyles) {
    // The description wins over the setup it names: x is 7 and not 1, while alpha, which only the
    // setup gives, stays 0.5.
    engine.globals.ensureTable("setups").set("faint", table("{alpha = 0.5, x = 1}"));
    GameNode& node =
        scene().newChild(table(R"({setup = "faint", x = 7, children = {{children = {{name = "deep"}}}}})"));
    EXPECT_EQ(node.alpha, 0.5);
    EXPECT_EQ(node.position.x, 7);
    EXPECT_EQ(scene().child("deep").parent()->parent(), &node);
    // The image is 400 by 100, so a centre anchor at the origin puts half of it on each side: from
    // -200 and -50.
    EXPECT_EQ(scene().addSprite(table(R"({"ramp:dev", anchor = "center"})")).bounds(), (Rect{-200, -50, 400, 100}));

    // The fault comes from the child, after its parent was described; the parent must not stay
    // behind in the scene half built.
    EXPECT_THROW(scene().newChild(table(R"({name = "broken", children = {{class = "Nonsense"}}})")), Fault);
    EXPECT_EQ(scene().getChild("broken"), nullptr);
}

TEST_F(GameNodeTest, ClicksGoToTheFrontmostNodeByLayerAndDepthAndRespectClipping) {
    // All three nodes cover the point (50, 50) once they are 100 by 100. By depth alone wall, with
    // y = 30, would be in front, but its lower layer puts it behind the other two.
    GameNode& room = scene().newChild(table(R"({sortsByDepth = true, children = {
        {name = "near", y = 20}, {name = "far", y = 10}, {name = "wall", y = 30, layer = -1}}})"));
    std::string clicked;
    for (GameNode* node : room.children()) {
        node->setSize({100, 100});
        node->clickable = true;
        node->handlers.onClick = [&clicked, node] { clicked += node->name + " "; };
    }
    tap({50, 50});
    // The floor shifts the depth that near is sorted by: 20 - 15 = 5 lies behind far's 10, so the
    // second tap goes to far.
    room.child("near").floor = -15;
    tap({50, 50});
    // The clip ends at x = 40, so the tap at 50 misses far and falls through to near.
    room.child("far").clipRect = Rect{0, 0, 40, 200};
    tap({50, 50});
    // A press that is let go far from where it began is no click, so it adds no fourth name.
    drag({50, 50}, {500, 500});
    EXPECT_EQ(clicked, "near far near ");
}

TEST_F(GameNodeTest, ANodeMayBeRemovedFromWithinItsOwnCallbacks) {
    int calls = 0;
    // Each way hands the same callback to a node by another route: tick, click, steps and timer.
    const std::vector<Handler<void(GameNode&, Handler<void()>)>> ways = {
        [](GameNode& node, Handler<void()> run) { node.handlers.onTick = [run](double) { run(); }; },
        [](GameNode& node, Handler<void()> run) { node.handlers.onClick = run; },
        [](GameNode& node, Handler<void()> run) {
            // Two steps, because the first one removes the node and the second must then not run;
            // it would count a second call.
            node.animate({{.call = run}, {.call = run}});
        },
        [](GameNode& node, Handler<void()> run) { node.doEvery(1, [run] { return run(), 1; }); },
    };
    for (const auto& install : ways) {
        GameNode& parent = scene().add<GameNode>();
        const Handle<Button> node = parent.add<Button>({{"width", 100}, {"height", 100}});
        // The captured string is long enough to live on the heap. Reading it after the removal
        // shows that the running callback outlives the node that held it.
        install(*node, [&, captured = std::string(100, 'x')] {
            parent.remove();
            calls += captured.size() == 100;
        });
        // Every way gets both the tap and the time, and only the one that was installed reacts.
        tap({50, 50});
        run(50);
        EXPECT_FALSE(node);
    }
    EXPECT_EQ(calls, ways.size());
}

TEST_F(GameNodeTest, StepsOutliveTheOtherNodesTheyName) {
    GameNode& mover = scene().add<GameNode>();
    GameNode& other = scene().add<GameNode>({{"x", 100}});
    bool ended = false;
    // Due at 150, but its node is removed after 100, so it must never run.
    other.after(150, [] { ADD_FAILURE() << "A callback outlived its node"; });
    // The fade is cut short when its client goes, and the next step then names a node that no
    // longer exists.
    mover.animate({{.client = other, .alpha = 0, .duration = 500}, {.client = other, .remove = true}});
    // The jump is halfway when its target is removed. It must still end where the target stood, at
    // x = 100, and run its call.
    mover.animate({{.jump = Jump{other}, .duration = 200, .call = [&] { ended = true; }}});
    run(100);
    other.remove();
    run(500);
    EXPECT_TRUE(ended);
    EXPECT_EQ(mover.position, (Vec2{100, 0}));
    EXPECT_FALSE(mover.isAnimating());
}

using DrawingTest = RenderedEngineTest;

TEST_F(DrawingTest, NestedClipsTurnWithTheirParent) {
    // In the parent's own axes the outer clip spans 0 to 400 both ways, and the inner one x from
    // 200 and y up to 200. What is left is the square with x 200 to 400 and y 0 to 200, and each
    // sample lies 10 from an edge of it.
    scene().newChild(table(R"({x = 1000, y = 500, rotation = math.pi / 4, children = {
        {clipRect = {0, 0, 400, 400}, children = {
            {clipRect = {200, -999, 999, 1199}, draw = "color", x = -999, y = -999, width = 2999, height = 2999}}}}})"));
    const Bitmap frame = engine.capture();
    const Transform toScreen = Transform::translation({1000, 500}) * Transform::rotation(pi / 4);
    for (const Vec2 inside : {Vec2{210, 10}, {390, 10}, {390, 190}, {210, 190}}) {
        EXPECT_EQ(pixelAt(frame, toScreen.apply(inside)), white);
    }
    for (const Vec2 outside : {Vec2{190, 100}, {410, 100}, {300, -10}, {300, 210}}) {
        EXPECT_EQ(pixelAt(frame, toScreen.apply(outside)), black);
    }
}

TEST_F(DrawingTest, TheAnchorPlacesANodeAndThePivotTurnsIt) {
    // Unturned, the bar spans x 500 to 900. A quarter turn about its right end at (900, 500)
    // swings the left end up to (900, 100), so (900, 120) is covered.
    GameNode& bar = scene().newChild(table(R"({draw = "color", x = 500, y = 500, width = 400, height = 40,
        anchor = "left", pivot = "right", rotation = math.pi / 2})"));
    EXPECT_EQ(pixelAt({900, 120}), white);
    EXPECT_EQ(pixelAt({500, 700}), black);
    EXPECT_TRUE(bar.isInside({900, 120}));
    EXPECT_FALSE(bar.isInside({700, 500}));

    // Without a pivot the bar turns about its anchor at (500, 500) and hangs down to y = 900.
    bar.pivot.reset();
    EXPECT_EQ(pixelAt({900, 120}), black);
    EXPECT_EQ(pixelAt({500, 700}), white);
}

TEST_F(DrawingTest, ReparentingAndMovingTheAnchorKeepThePlaceOnScreen) {
    // The turns and uneven scales of the two parents leave a skew between them, which a rotation
    // and a scale alone could not make up for.
    GameNode& from = scene().newChild(table("{x = 300, y = 200, rotation = 0.4, scaleX = 2}"));
    GameNode& to = scene().newChild(table("{x = 900, y = 700, rotation = -1, scaleX = -0.5, scaleY = 3}"));
    GameNode& node = from.newChild(table(R"({image = "ramp:dev", x = 50, y = 60, rotation = 0.7, pivot = "center",
        children = {{draw = "color", color = 0xff0000, x = 30, y = 20, width = 50, height = 50}}})"));
    const Bitmap before = engine.capture();
    node.becomeChildOf(to);
    node.relocateAnchor(anchors::bottomRight);
    const Bitmap after = engine.capture();

    EXPECT_EQ(node.parent(), &to);
    int drawn = 0, changed = 0;
    // The count of drawn pixels keeps two empty frames from passing as equal. Small differences in
    // green, and a few pixels at edges, are allowed for rounding.
    for (std::size_t i = 0; i < before.pixels.size(); ++i) {
        drawn += before.pixels[i] != black;
        changed += std::abs(before.pixels[i].g - after.pixels[i].g) > 2;
    }
    EXPECT_GT(drawn, 10'000);
    EXPECT_LT(changed, 10);
    // The node is now a child of this one, so the move would close a loop.
    EXPECT_THROW(to.becomeChildOf(node), Fault);
}

TEST_F(DrawingTest, AThresholdMaskRevealsATrimmedImageInItsOrder) {
    auto& sprite = scene().add<ThresholdSprite>({{"image", "right_half:dev"}, {"thresholdMask", "ramp:dev"}});
    // The progress also goes back, from 0.9 to 0.7, so what was revealed must be hidden again.
    for (const double progress : {0.6, 0.9, 0.7}) {
        sprite.progress = progress;
        EXPECT_EQ(pixelAt({400 * progress - 20, 50}), white) << progress;
        EXPECT_EQ(pixelAt({400 * progress + 20, 50}), black) << progress;
    }
    // Progress is still 0.7, which reveals up to 280. Flipped, x = 150 shows the image's 250,
    // which is revealed, and x = 250 shows its empty left half.
    sprite.flipHorizontal = true;
    EXPECT_EQ(pixelAt({150, 50}), white);
    EXPECT_EQ(pixelAt({250, 50}), black);
}

TEST_F(DrawingTest, PaintShowsTheImageUnderTheBrushAndCountsIt) {
    auto& surface = scene().add<PaintSurface>({{"image", "right_half:dev"}, {"flipHorizontal", true}});
    surface.paint({50, -50}, {50, 150}, 57);
    // The flipped picture fills only the left 200 of 400, and coverage is a share of that part; of
    // the whole image the stroke would be about a quarter.
    EXPECT_NEAR(surface.coverage(), 0.5, 0.03);
    EXPECT_EQ(pixelAt({50, 50}), white);
    EXPECT_EQ(pixelAt({150, 50}), black);
    EXPECT_TRUE(surface.isBareAt({150, 50}));
    // Not painted either, but there is no picture here to uncover, so it does not count as bare.
    EXPECT_FALSE(surface.isBareAt({250, 50}));
}

TEST_F(DrawingTest, TintsPassOnOnlyWhenAskedAndAdditiveColoursAddUp) {
    GameNode& parent =
        scene().newChild(table(R"({color = 0xff0000, children = {{draw = "color", width = 99, height = 99}}})"));
    EXPECT_EQ(pixelAt({50, 50}), white);
    parent.tintsChildren = true;
    scene().newChild(table(R"({draw = "color", color = 0x0000ff, blend = "additive", width = 99, height = 99})"));
    EXPECT_EQ(pixelAt({50, 50}), (Pixel{255, 0, 255, 255}));
}

/// Comes and goes as one picture, as a dialog does.
struct OnePicture final : GameNode {
    // Has the canvas fade the finished picture, and not each part by itself, which would let lower
    // layers show through upper ones.
    void applyEffects(Canvas& canvas) const override { canvas.fadeAsOne(); }
};

TEST_F(DrawingTest, APictureFadesAsOneWithItsLayersItsSeeThroughPartsAndItsLight) {
    // The room is white up to x = 1024, so the light at x = 1200 falls on black.
    scene().newChild(table(R"({draw = "color", width = 1024, height = 1536})"));
    scene().add<OnePicture>(table(R"({alpha = 0.5, children = {
        {draw = "color", color = 0x00ff00, width = 200, height = 200, layer = 1},
        {draw = "color", color = 0x0000ff, width = 200, height = 200},
        {draw = "color", color = 0xff0000, alpha = 0.5, y = 300, width = 200, height = 200},
        {draw = "color", blend = "additive", alpha = 0.5, x = 1200, width = 200, height = 200}}})"));
    const Bitmap frame = engine.capture();

    // Faded part by part, the first point would be blue and then green at half strength over
    // white, (64, 191, 128). As one picture it is green alone at half strength, (128, 255, 128).
    // The light in the last case is 255 * 0.5 * 0.5 = 64.
    const struct {
        Vec2 at;
        Pixel expected;
    } cases[] = {
        // The layer below is covered within the picture, and only the room shows through.
        {{100, 100}, {128, 255, 128, 255}},
        // A part that is itself half see-through covers a quarter of the room, in its own colour and not darkened.
        {{100, 400}, {255, 191, 191, 255}},
        // Light that is added where the picture has nothing else still lights the room.
        {{1300, 100}, {64, 64, 64, 255}},
    };
    for (const auto& [at, expected] : cases) {
        const Pixel seen = pixelAt(frame, at);
        const int off =
            std::max({std::abs(seen.r - expected.r), std::abs(seen.g - expected.g), std::abs(seen.b - expected.b)});
        EXPECT_LE(off, 3) << testing::PrintToString(at) << " shows " << testing::PrintToString(seen);
    }
}

}  // namespace
}  // namespace cw
