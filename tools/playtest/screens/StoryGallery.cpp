/*
 * Shows the story system at work in the ward, and the blueprints on plain gallery pages. The
 * stories are kept as table text, read in a scope of their own, and handed to the level's task
 * system or to single characters. The page and progress bar galleries take their tables from the
 * game's globals and lay them out by simple arithmetic.
 */
#include "playtest/screens/StoryGallery.h"

#include "core/TableReader.h"
#include "engine/scenes/SceneManager.h"
#include "engine/tasks/TaskSystem.h"
#include "game/Game.h"
#include "game/characters/Character.h"
#include "game/level/BaseLevel.h"
#include "game/objects/ProgressBar.h"
#include "game/screens/LevelScene.h"
#include "playtest/screens/Gallery.h"

namespace cw::playtest {
namespace {

// The doctor and the visitor come from the cast that is passed along with the story, and the
// sample is added by the opener; the register has to be in the ward itself. Spoken lines carry
// `needsClick = false` and a duration so that the story moves on unaided. The closing question has
// neither.
constexpr std::string_view story = R"(return {
    {class = "PositionTask", actor = "doctor", position = {x = 1110, y = 1400}},
    {class = "PositionTask", actor = "visitor", position = {x = -200, y = 1400}},
    {class = "TaskGroup", tasks = {{class = "StartStoryTask"}, {class = "FadeScreenTask", fadeOut = 1000}}},
    {class = "TaskGroup", tasks = {
        {class = "TaskGroup", tasks = {
            {class = "WorkTask", actor = "doctor", target = "sample"},
            {class = "RemoveTask", actor = "sample"},
            {class = "AddToInventoryTask", icon = "product#vial1:ward", maxItems = 3},
            {class = "WalkToTask", actor = "doctor", target = {x = 1100, y = 880}, directionOnFinish = "left"},
        }},
        {class = "TaskGroup", tasks = {
            {class = "MessageTask", actor = "visitor", text = "Hello? Is anybody in?", tipType = "longPoint",
             needsClick = false, duration = 1500},
            {class = "WalkToTask", actor = "visitor", target = {x = 830, y = 1050}, directionOnFinish = "right"},
        }},
    }},
    {class = "MessageTask", actor = "doctor", text = "Good morning! You are just in time for your vitamins.",
     needsClick = false, duration = 1500},
    {class = "MessageTask", actor = "visitor", text = "I should have stayed in bed.", tipType = "custom",
     customTip = "balloon_bubble", needsClick = false, duration = 1500},
    {class = "MessageTask", actor = "register", text = "Doctor to the front desk, please.", tipType = "custom",
     customTip = "balloon_pointer_radio", tipSide = "left", needsClick = false, duration = 1500},
    {class = "TaskGroup", tasks = {
        {class = "ShowSpeakersTask", fadeIn = 200, fadeDelay = 1100, fadeOut = 200},
        {class = "CreditsTask", header1 = "CREDITS2", position = {x = 1500, y = 300}, fadeDelay = 1500},
        {class = "MessageTask", actor = "doctor", text = "Coming!", tipType = "mediumPoint", needsClick = false,
         duration = 1500},
    }},
    {class = "FadeScreenTask", blueprint = "week_later", fadeIn = 500, fadeDelay = 1000, fadeOut = 500},
    {class = "MessageTask", actor = "doctor", text = "Feeling better?", msgType = "yesno"},
    {class = "EndStoryTask"},
})";

// An entry is at once a speaker's place and the description of the message. The places are picked
// to push balloons against the edges: a speaker at y = 420 has little room above, and one at x =
// 1950 stands close to the right side.
constexpr std::string_view balloons = R"(return {
    {x = 150, y = 800, text = "Hm?"},
    {x = 1000, y = 420, text = "No room above me, so this one hangs below."},
    {x = 1950, y = 700, tipType = "mediumPoint", text = "At the edge the body gives way, and the tip stays with me."},
    {x = 120, y = 1500, tipType = "custom", customTip = "balloon_bubble", text = "Only a thought..."},
    {x = 620, y = 1270, msgType = "yesno", text = "Feeling better?"},
    {x = 1450, y = 1520, msgType = "choice", text = "What shall we do first?", yesId = "INTRO_EARLIER",
     noId = "WEEK_LATER", yesImage = "button_choice:default", noImage = "button_choice:default"},
    {x = 800, y = 1750, tipType = "custom", customTip = "balloon_pointer_radio", tipSide = "left", text = "Over."},
    {x = 1500, y = 1040, msgType = "ok", tipType = "longPoint", text = "All done!"},
})";

// The text has to begin with "return" and give a table. A fresh scope for each call keeps one text
// from seeing what another has set, and leaves the game's globals alone.
Table read(std::string_view text) {
    Table scope;
    return readTableText(text, "gallery", scope).table();
}

BaseLevel& openRoom(Game& game) {
    return game.scenes().showScene<LevelScene>({{"room", "ward"}}).level();
}

}  // namespace

void openStoryGallery(Game& game) {
    BaseLevel& level = openRoom(game);
    // The sample goes in before the story is created, because a task names it as its target. Its
    // work position has the same x and lies 905 - 790 = 115 lower, so the doctor works facing up.
    level.add(read(R"(return {name = "sample", image = "product#vial1:ward", x = 605, y = 790, floor = 20,
        anchor = "bottom", workPos = {x = 605, y = 905}, workDirection = "up", workAnimation = "work", workDuration = 1200})"));
    // The keys are the names that the story's `actor` fields use; renaming one here means renaming
    // it there.
    const Table cast{{"doctor", level.createCharacter({{"name", "doctor"}, {"base", "ambrel"}})},
                     {"visitor", level.createCharacter({{"name", "visitor"}, {"base", "room1_senior_male"}})}};
    level.taskSystem().createSequentialAnimation(read(story), "gallery", cast);
}

void openBalloonGallery(Game& game) {
    BaseLevel& level = openRoom(game);
    const Table lines = read(balloons);
    for (const Value& line : lines.list()) {
        // Every line is a message, so the class is filled in here instead of being repeated in the
        // text. It has to be set before the table is handed on as a task.
        line.table().set("class", "MessageTask");
        // A speaker of its own for each line lets all the balloons stand open together.
        level.createCharacter({{"base", "room1_normal_female"}, {"x", line["x"]}, {"y", line["y"]}})
            .addTask(line.table());
    }
}

void openPageGallery(Game& game) {
    constexpr int columns = 5;
    constexpr double pageScale = 0.19;
    GameNode& sheet = openGalleryPage(game, Color::hex(0xc4e8de));
    constexpr Vec2 sheetSize{2048, 1536};
    // Cells are 2048 / 5 = 409.6 wide and 1536 / 5 = 307.2 high, so the sheet holds five rows of
    // five. A 26th page would start below its lower edge.
    const Vec2 pitch = sheetSize / columns;
    int count = 0;
    for (const auto& [name, blueprint] : game.globals["blueprints"].table().fields()) {
        // Blueprints without children are no pages. They are passed over before the count goes up,
        // so they leave no gap.
        if (!blueprint["children"].isTable()) continue;
        // Dividing by the unit width makes a page 0.19 * 2048 = 389.12 wide on the sheet whatever
        // the screen's width, which leaves about 20 between neighbours.
        GameNode& cell = sheet.add<GameNode>({{"scale", pageScale * sheetSize.x / game.getUnitWidth()}});
        // With count = 7 this is column 2, row 1, and the cell goes to (829.2, 317.2).
        const auto column = count % columns, row = count / columns;
        cell.position = {pitch.x * column + 10, pitch.y * row + 10};
        // The clip is in the page's own units, from before the cell shrinks it, and keeps parts
        // that reach past the page off its neighbours.
        cell.newChild(blueprint.table()).clipRect = Rect{0, 0, game.getUnitWidth(), game.getUnitHeight()};
        ++count;
    }
}

void openBlueprintGallery(Game& game) {
    GameNode& sheet = openGalleryPage(game, Color::hex(0xc4e8de));
    double y = 0;
    for (const char* name : {"progressbar_default", "progressbar_fix"}) {
        y += 100;
        for (const double progress : {0.0, 0.25, 0.5, 0.75, 1.0}) {
            auto& bar = sheet.add<ProgressBar>(game.globals["blueprints"][name].table());
            // The five bars of a row stand at x = 424, 724, 1024, 1324 and 1624, even steps around
            // the middle of a sheet 2048 wide. The rows are at y = 100 and 200.
            bar.position = {424 + progress * 1200, y};
            bar.setProgress(progress);
        }
    }
    sheet.scene()->openNamedDialog("request_email");
}

}  // namespace cw::playtest
