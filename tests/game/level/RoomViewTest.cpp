#include <gmock/gmock.h>

#include <algorithm>

#include "game/level/BaseLevel.h"
#include "game/level/LevelId.h"
#include "game/objects/Object.h"
#include "game/screens/LevelScene.h"
#include "support/LevelTest.h"

namespace cw {
namespace {

/// At the narrowest screen, 4:3, the room is seen 2048 wide; what lies beyond shows only on wider screens.
class RoomViewTest : public LevelTest {};

TEST_F(RoomViewTest, EverythingThatAShiftLetsThePlayerTapLiesInsideTheNarrowestScreen) {
    ASSERT_EQ(engine.getUnitWidth(), 2048);
    int looked = 0;
    for (const LevelId& id : LevelId::all(game.globals)) {
        SCOPED_TRACE(id.name);
        game.scenes().showScene<LevelScene>({{"level", Table{{"name", id.name}, {"room", id.room}, {"day", id.day}}}});
        run(50);
        BaseLevel& room = *game.level();
        const Rect screen{0, 0, engine.getUnitWidth(), engine.getUnitHeight()};
        for (const Object* object : room.objectsOf<Object>()) {
            // The guinea pig waits unseen until it peeps out of one of its hiding places.
            if (!object->clickable || !object->visible || object->ancestor<BaseLevel>() != &room) continue;
            const Rect drawn = object->screenBounds();
            if (drawn.width <= 0 || drawn.height <= 0) continue;
            ++looked;
            // Only the rim of a large machine's picture may run on beyond the side.
            const Rect shown =
                Rect::fromEdges(std::max(drawn.x, screen.x), std::max(drawn.y, screen.y),
                                std::min(drawn.right(), screen.right()), std::min(drawn.bottom(), screen.bottom()));
            const double shownShare =
                shown.width > 0 && shown.height > 0 ? shown.width * shown.height / (drawn.width * drawn.height) : 0;
            EXPECT_TRUE(screen.contains(drawn.center()) && shownShare > 0.95)
                << object->name << " at " << drawn.x << "," << drawn.y << " " << drawn.width << "x" << drawn.height;
        }
    }
    EXPECT_GT(looked, 90 * 10) << "every shift has its places, its supplies and its register";
}

}  // namespace
}  // namespace cw
