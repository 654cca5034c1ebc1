/*
 * Plays a two-part cutscene on a small test level, then puts arrows and floaters into it and
 * checks where they come to rest. The fixture's "leave" walks the hero and hands over to "arrive"
 * by name, so a test that wants a room change rewrites "arrive" in the global table before it
 * starts "leave". The waits between checks are fitted to the walk, the fades and the task
 * durations, so a change to one of those moves the windows too. The arrow and floater tests read
 * bounds back and compare them with what has to stay uncovered.
 */
#include "core/Convert.h"
#include "core/Curves.h"
#include "engine/text/Label.h"
#include "game/level/StoryMode.h"
#include "support/LevelTest.h"

namespace cw {
namespace {

class LevelSceneTest : public LevelTest {
protected:
    LevelSceneTest() : LevelTest({.width = 1024, .height = 768, .rendersPictures = true}) {
        // Two tests send the story to the room "elsewhere", which needs a level script of its own
        // to open with.
        game.levelScripts["elsewhere_roam"] = layer(fixtureRoom);
        openLevel(R"(animationsDesc = {
            {id = "leave", actors = {"ambrel"}, tasks = {
                {class = "StartStoryTask"},
                {class = "WalkToTask", actor = "ambrel", target = {x = 1600, y = 1000}, directionOnFinish = "up"},
                {class = "GoToAnimationTask", animationName = "arrive"},
                {class = "EndStoryTask"},
            }},
            {id = "arrive", room = "fixture", area = "closeUp", tasks = {
                {class = "StartStoryTask"},
                {class = "FadeScreenTask", fadeOut = 500},
                {class = "EndStoryTask"},
            }},
        })");
    }

    // Samples a single point, so whatever is to count as not black has to cover (900, 700).
    bool isBlack() {
        const Pixel middle = pixelAt({900, 700});
        return middle.r + middle.g + middle.b == 0;
    }
};

TEST_F(LevelSceneTest, AStoryWithholdsTheRoomAndItsSkipEndsWalksInPlace) {
    const Handle<BaseLevel> before = level();
    levelScene().playCutscene("leave");
    run(1000);
    tap(object("jar"));
    EXPECT_FALSE(tasks().hasTasks(hero()));
    tap(levelScene().storyMode().child("skip"));
    run(50);
    // "arrive" names the room that is already open, so the skip must carry on in the same level
    // and not load it anew.
    ASSERT_TRUE(before);
    // The walk was cut short by the skip, yet the hero has to stand at its target and face the way
    // it would have ended.
    EXPECT_EQ(hero().position, (Vec2{1600, 1000}));
    EXPECT_EQ(hero().direction, Direction::Up);
    EXPECT_EQ(level().toGlobal({1024, 768}), (Vec2{0, 0}));
}

TEST_F(LevelSceneTest, ARoomChangeWaitsForTheLastStepAndStaysBlackUntilTheFade) {
    // The table counts from 1, so entry 2 is "arrive".
    game.globals["animationsDesc"].table().at(2).table().set("room", "elsewhere");
    const Handle<BaseLevel> before = level();
    levelScene().playCutscene("leave");
    // The walk sets this direction when it finishes, which makes it the mark from which the next
    // waits are counted.
    ASSERT_TRUE(runUntil([&] { return hero().direction == Direction::Up; }));
    run(800);
    // The old room outlives the walk by at least 800 and is gone by 1000, with the screen already
    // black before the change.
    EXPECT_TRUE(before && isBlack());
    run(200);
    EXPECT_FALSE(before);
    EXPECT_EQ(game.level()->id().room, "elsewhere");
    // Without a coloured sheet over the sampled point, an empty new room could pass for the black
    // of the fade.
    game.level()->add(table(R"({draw = "color", width = 2048, height = 1536})"));
    run(700);
    EXPECT_TRUE(isBlack());
    run(800);
    EXPECT_FALSE(isBlack());
}

TEST_F(LevelSceneTest, TheEndOfTheStoryAfterAHandOverLeavesTheFollowUpsBarsOpen) {
    Table& arrive = game.globals["animationsDesc"].table().at(2).table();
    arrive.set("room", "elsewhere");
    // The middle task has no class and just lasts 3000, which holds the follow-up's story open
    // long enough to look at it.
    arrive.set("tasks", table(R"({{class = "StartStoryTask"}, {duration = 3000}, {class = "EndStoryTask"}})"));
    levelScene().playCutscene("leave");
    ASSERT_TRUE(runUntil([&] { return game.level()->id().room == "elsewhere"; }));
    // Halfway through the 3000 wait, the "EndStoryTask" left over in "leave" must not have closed
    // the story that "arrive" began.
    run(1500);
    EXPECT_TRUE(levelScene().storyMode().isActive());
    run(3000);
    EXPECT_FALSE(levelScene().storyMode().isActive());
}

TEST_F(LevelSceneTest, FloatersAndArrowsCleanUpAfterThemselves) {
    level().createFloater(table(R"({textId = "EVENT_SCORE_ONE_DONE", bonusScore = 5, x = 0, y = 0})"));
    game.hints.placeArrow({.sprite = object("jar"), .arrowId = "a"});
    // Counted while the arrow is up, so that one child fewer after the jar is gone means the arrow
    // went with it.
    const std::size_t withArrow = scene().children().size();
    object("jar").remove();
    run(3000);
    EXPECT_EQ(scene().children().size(), withArrow - 1);
    EXPECT_TRUE(level().floaterLayer().children().empty());
}

TEST_F(LevelSceneTest, AnArrowPointsFromBelowRatherThanCoverTheLineThatExplainsIt) {
    GameNode& jar = object("jar");
    game.hints.placeArrow({.sprite = jar, .arrowId = "a"});
    const Rect above = *game.hints.arrowArea("a");
    EXPECT_LE(above.bottom(), jar.screenBounds().y + 1);

    GameNode& line = scene().add<GameNode>({{"layer", Scene::hudLayer}});
    line.setSize({above.width * 3, above.height / 2});
    // The line covers the arrow with one arrow's width to spare on either side: for an arrow from
    // x = 500 to 560, it runs from 440 to 620.
    line.position = above.topLeft() - Vec2{above.width, 0};
    // If the two did not overlap here, the check for the arrow's new place below would prove
    // nothing.
    ASSERT_TRUE(line.screenBounds().overlaps(above));
    game.hints.placeArrow({.sprite = jar, .arrowId = "a", .clearOf = line});
    const Rect below = *game.hints.arrowArea("a");
    EXPECT_FALSE(below.overlaps(line.screenBounds()));
    EXPECT_GT(below.y, jar.screenBounds().y) << "it points up at the jar";

    // No second placeArrow call follows, so the area has to be worked out from the line's present
    // visibility.
    line.visible = false;
    EXPECT_EQ(*game.hints.arrowArea("a"), above) << "a hidden line is no reason to move";
    game.hints.removeArrow("a", true);
    EXPECT_FALSE(game.hints.arrowArea("a"));
}

TEST_F(LevelSceneTest, AnArrowPointsAtWhereItsTargetsPictureBegins) {
    // A box with room above what it shows, as a cup's on a counter has.
    GameNode& target = level().gameLayer().add<GameNode>();
    // The picture's centre lies 300 down in a box 400 high, so an arrow set by the box's top would
    // hang well above the picture.
    target.setSize({200, 400});
    target.position = {1000, 700};
    const Sprite& picture = target.addSprite("hint_arrow:game", {100, 300}, anchors::center);
    game.hints.placeArrow({.sprite = target, .arrowId = "a"});
    run(50);
    const Rect area = *game.hints.arrowArea("a");
    EXPECT_NEAR(area.bottom(), picture.screenBounds().y, 12) << "not at the wall above it";
    EXPECT_NEAR(area.center().x, picture.screenBounds().center().x, 1);
}

TEST_F(LevelSceneTest, AFloaterRisesClearOfFacesAndSlidesAsideFromOneWhoStopsUnderIt) {
    const auto textBox = [](const GameNode& floater) { return floater.children().front()->screenBounds(); };
    const Rect face = hero().faceBounds();
    GameNode& floater =
        level().createFloater({{"text", "QUICK\nHANDS\n+1"}, {"x", face.center().x}, {"y", face.y}, {"name", "test"}});
    run(300);
    EXPECT_FALSE(textBox(floater).overlaps(face));
    EXPECT_LT(textBox(floater).bottom(), face.y) << "above the hearts rather than aside";

    // Shifting by the difference of the two centres puts the face right on the text, whatever the
    // offset between the hero's position and face.
    hero().position += textBox(floater).center() - hero().faceBounds().center();
    run(500);
    EXPECT_FALSE(textBox(floater).overlaps(hero().faceBounds()));

    GameNode& free = level().createFloater({{"text", "+1"}, {"x", 1700}, {"y", 700}});
    EXPECT_EQ(free.position, (Vec2{1700, 700})) << "where nothing is in the way it keeps to its point";
}

TEST_F(LevelSceneTest, APlacesWordKeepsNearItsPlaceWhereTheRoomAroundIsTaken) {
    // The crowd's box spans x 300 to 900 and y 300 to 1300, so the point lies 300 from either
    // side, 600 from the top and 400 from the bottom.
    const Vec2 point{600, 900};
    // Everything for a floater's width on either side of the point is to be kept clear of.
    const std::string crowd = "keepClear = {x = 300, y = 300, width = 600, height = 1000}";
    const auto distance = [&](const std::string& more) {
        const GameNode& floater =
            level().createFloater(table("{text = 'It needs tidying first!', x = 600, y = 900, " + crowd + more + "}"));
        return math::distance(floater.position, point);
    };
    const double free = distance("");
    const double near = distance(", keepNear = true");
    EXPECT_GT(free, 600) << "an ordinary floater goes to where there is room";
    EXPECT_LT(near, 400);
}

TEST_F(LevelSceneTest, AFloaterForNothingIsRed) {
    // Waits for the first child, since the label may not be there at once. The cast throws if that
    // child is not a Label, and the colour is returned as a copy.
    const auto letters = [&](const char* look) {
        GameNode& floater = level().createFloater(table(look));
        EXPECT_TRUE(runUntil([&] { return !floater.children().empty(); }));
        return dynamic_cast<const Label&>(*floater.children().front()).letters.color;
    };
    const Color red = toColor(game.globals["floaters"]["zeroScoreFloaterColor"].table().at(1));
    EXPECT_EQ(letters(R"({text = "0", score = 0, x = 300, y = 800})"), red);
    EXPECT_EQ(letters(R"({textId = "EVENT_SCORE_ONE_DONE", bonusScore = 0, x = 300, y = 800})"), red);
    EXPECT_NE(letters(R"({text = "5", score = 5, x = 300, y = 800})"), red);
}

}  // namespace
}  // namespace cw
