/*
 * Opens rooms for viewing: a gallery of what can hang over a room, a filmed story in the small
 * fixture room, and a plain and a plan view of every layout. The openers share one helper, which
 * shows the level scene and creates the heroine there; they then work on the level she stands in.
 * The list comes from the catalogue game, but an opener runs later, on whichever game it is
 * handed.
 */
#include "playtest/screens/RoomScreens.h"

#include "core/Convert.h"
#include "core/Curves.h"
#include "core/TableReader.h"
#include "engine/Canvas.h"
#include "engine/Modules.h"
#include "engine/scenes/SceneManager.h"
#include "engine/tasks/TaskSystem.h"
#include "engine/tasks/TasksAnimation.h"
#include "game/Game.h"
#include "game/characters/Character.h"
#include "game/level/BaseLevel.h"
#include "game/objects/Station.h"
#include "game/screens/LevelScene.h"
#include "playtest/screens/FixtureRoom.h"

namespace cw::playtest {
namespace {

constexpr Color blockedColor = Color::hex(0x40e02020);
constexpr Color footprintColor = Color::hex(0x70e02020);
constexpr Color pathColor = Color::hex(0xc01060e0);
constexpr Color workSpotColor = Color::hex(0x10a030);
constexpr double pathWidth = 5;
constexpr double spotSize = 22;

// Draws a plan over the room in the room's own coordinates. It holds plain data that the opener
// fills in after adding the node, so until then it draws nothing.
class RoomPlan : public GameNode {
public:
    std::vector<Rect> obstacles;
    std::vector<Rect> footprints;
    std::vector<std::vector<Vec2>> paths;

protected:
    void draw(Canvas& canvas) const override {
        // The ancestor is used without a check, so the node has to sit somewhere below a level.
        canvas.clip(ancestor<BaseLevel>()->camera.visibleRect());
        for (const Rect& area : obstacles) canvas.fill(area, blockedColor);
        for (const Rect& area : footprints) canvas.fill(area, footprintColor);
        for (const std::vector<Vec2>& path : paths) {
            // A path of n points gives n - 1 lines, so a path of one point shows just the square
            // at its end.
            for (std::size_t i = 1; i < path.size(); ++i) drawLine(canvas, path[i - 1], path[i]);
            canvas.fill(Rect{path.back().x, path.back().y}.grown(spotSize / 2), workSpotColor);
        }
    }

private:
    static void drawLine(Canvas& canvas, Vec2 from, Vec2 to) {
        // A segment of no length has no direction, and the scaling below would divide by zero.
        if (from == to) return;
        // A normal to the line, as long as half the path's width. From (0, 0) to (10, 0) it is (0,
        // 10) * (2.5 / 10) = (0, 2.5), so the quad lies 2.5 to either side and is 5 thick.
        const Vec2 side = Vec2{from.y - to.y, to.x - from.x} * (pathWidth / 2 / math::distance(from, to));
        canvas.fillQuad({from + side, to + side, to - side, from - side}, pathColor);
    }
};

Character& openRoom(Game& game, const std::string& room) {
    BaseLevel& level = game.scenes().showScene<LevelScene>({{"room", room}}).level();
    // A level that names no place for the hero gets her in the middle of the camera's view.
    const Vec2 spot = level.heroPos.value_or(level.camera.view().center());
    return level.createCharacter({{"traits", level.heroName}, {"position", toValue(spot)}});
}

void openPlan(Game& game, const std::string& room) {
    Character& hero = openRoom(game, room);
    BaseLevel& level = hero.level();
    RoomPlan& plan = level.topLayer().add<RoomPlan>();
    plan.obstacles = level.walkMap().obstacles();
    // Exits get a drawn path but no walk; the tasks below lead to work positions alone.
    for (const Vec2 exit : level.exits) plan.paths.push_back(level.findPath(hero.position, exit));
    for (SpriteExt* sprite : level.getSpriteExts()) {
        // The footprint is taken before the cast, because sprites that are not objects can block
        // the floor too.
        if (const std::optional<Rect> blocked = sprite->blockedFloor()) plan.footprints.push_back(*blocked);
        auto* object = dynamic_cast<Object*>(sprite);
        if (!object || !object->workPos) continue;
        plan.paths.push_back(level.findPath(hero.position, *object->workPos));
        // The drawn paths all start where she first stands, while these walks follow on from one
        // another, so she need not keep to the lines.
        hero.addTask({{"class", "WalkToTask"}, {"target", *object}});
    }
}

/// Everything that can show over a room, on the ward's furniture.
void openOverheadGallery(Game& game) {
    Character& hero = openRoom(game, "ward");
    BaseLevel& level = hero.level();
    hero.createOverhead({{"image", "exclamationmark:game"}, {"balloon", true}});
    for (const auto& [station, traits] :
         {std::pair{"bed2", "room1_senior_male"}, {"waiting-chair1", "room1_kid_male"}}) {
        level.child<Station>(station).place(level.createCharacter({{"traits", traits}}));
    }
    game.hints.placeArrow({.sprite = level.getObject("pill2"), .arrowId = "pill"});
    level.createFloater({{"textId", "EVENT_SCORE_ONE_DONE"}, {"bonusScore", 12}, {"x", 1500}, {"y", 700}});
    level.createFloater({{"text", "0"}, {"score", 0}, {"x", 300}, {"y", 800}});
    level.startStory();
    level.showClickToContinue(0);
}

/// A story whose lists take turns at running one after the other and side by side, and then a click on the jar: the
/// heroine speaks, walks round the counter and works at the jar.
constexpr std::string_view fixtureStory = R"({
    {class = "StartStoryTask"},
    {class = "TaskGroup", tasks = {
        {class = "TaskGroup", sequential = true, tasks = {
            {class = "MessageTask", actor = "hero", textId = "INTRO_6", needsClick = false, duration = 1500},
            {class = "TaskGroup", tasks = {
                {class = "WalkToTask", actor = "hero", target = {x = 1300, y = 1000}},
                {class = "OverheadTask", actor = "jar", image = "exclamationmark", section = "game", balloon = true},
            }},
        }},
        {class = "TaskGroup", sequential = true, tasks = {
            {duration = 1000},
            {class = "PositionWaveTask", actor = "book", doY = true, amplitude = 40, duration = 1000, wait = true},
        }},
    }},
    {class = "RemoveOverheadTask", actor = "jar"},
    {class = "MessageTask", actor = "hero", textId = "INTRO_8", needsClick = false, duration = 1500},
    {class = "EndStoryTask"},
})";
// This is not worked out from the story: its two spoken lines take 3000 of it, and the rest has to
// cover the walks and the work at the jar. A longer story needs a larger number.
constexpr double fixtureMs = 10'000;

void openFixture(Game& game) {
    // Registered before the room is opened, so that it is there when the level loads. The added
    // entry comes after the room's text, when `levelDesc` exists, and it takes slot 5, so a fifth
    // object in the room's own list would be replaced.
    game.levelScripts["fixture_roam"] = [&game](LevelDescription&) {
        // The tests play the bare room; the film stands it on the ward's floor.
        readTableText(std::string(fixtureRoom) + R"(
            levelDesc.objects[5] = {name = "background", class = "SpriteExt", image = "background", x = 1024,
                                    y = 1536, layer = -2})",
                      "fixture", game.globals);
    };
    Character& hero = openRoom(game, "fixture");
    BaseLevel& level = hero.level();
    Object& jar = *level.getObject("jar");
    // The book is in the room only for the stories that ask for it.
    level.resolveActor("book", {.allowCreate = true});
    Table scope;
    // The story is a bare table, and "return " makes it a chunk that gives a value. It is read in
    // a scope of its own, which keeps it out of the game's globals.
    const Value steps = readTableText("return " + std::string(fixtureStory), "fixture", scope);
    TasksAnimation& story = level.taskSystem().createSequentialAnimation(steps.table());
    // The click waits for the end of the story. The handle is checked because the jar may be gone
    // by then.
    story.atEnd([jar = Handle<Object>(jar)] {
        if (jar) jar->onClick();
    });
}

}  // namespace

std::vector<Screen> roomScreens(Game& catalogue) {
    std::vector<Screen> screens{{"overheads", openOverheadGallery}, {"fixture", openFixture, fixtureMs}};
    for (const std::string& module : catalogue.modules().list("script/rooms/layouts")) {
        // "script/rooms/layouts/ward" gives "ward". Without a slash, npos + 1 wraps to 0 and the
        // whole name stays.
        const std::string room = module.substr(module.rfind('/') + 1);
        // The name is captured by value, since the opener runs long after this loop has ended.
        screens.push_back({"room:" + room, [room](Game& game) { openRoom(game, room); }});
        screens.push_back({"plan:" + room, [room](Game& game) { openPlan(game, room); }});
    }
    return screens;
}

}  // namespace cw::playtest
