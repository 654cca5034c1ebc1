#include "game/level/WalkMap.h"

#include "core/Curves.h"
#include "engine/nodes/Sprite.h"
#include "game/characters/Patient.h"
#include "game/level/PathShaping.h"
#include "game/objects/Counter.h"
#include "game/objects/Station.h"
#include "game/tasks/WalkToTask.h"
#include "support/LevelTest.h"

namespace cw {
namespace {

using Path = std::vector<Vec2>;

constexpr PathSettings shaping{true, 10, 1.0 / 12, 12, true, 25, pi / 8};

bool touches(const Path& path, const Rect& area) {
    for (std::size_t i = 1; i < path.size(); ++i) {
        for (double f = 0; f <= 1; f += 0.002) {
            if (area.contains(math::lerp(f, path[i - 1], path[i]))) return true;
        }
    }
    return false;
}

WalkMap roomWith(std::vector<Rect> footprints, std::vector<Rect> floor = {{0, 600, 2048, 936}}) {
    WalkMap map;
    map.setFloor(floor, {2048, 1536});
    map.setFootprints(std::move(footprints));
    return map;
}

TEST(WalkMap, GoesRoundTheNearerSideAndNeverThroughASeamOrAWall) {
    const Rect upper{900, 560, 200, 300}, lower{900, 888, 200, 200};
    const Path path = shapePath(roomWith({upper, lower}).findPath({500, 874}, {1500, 874}), shaping);
    EXPECT_FALSE(touches(path, Rect::fromEdges(900, 0, 1100, 1088)));
    // The way keeps as close below the lower one as its front lets it.
    EXPECT_FALSE(touches(path, {0, lower.bottom() + WalkMap::clearance.inFront + 4, 2048, 400}));
    EXPECT_EQ(path.front(), (Vec2{500, 874}));
    EXPECT_EQ(path.back(), (Vec2{1500, 874}));
}

TEST(WalkMap, FollowsAFloorOfSeveralRectanglesAndRunsOnOffScreen) {
    const WalkMap map = roomWith({}, {{0, 1300, 1200, 200}, {1000, 600, 200, 900}});
    const Path path = map.findPath({1100, 650}, {-500, 1400});
    EXPECT_FALSE(touches(path, Rect::fromEdges(-600, 0, 1000, 1300)));
    EXPECT_EQ(path.size(), 3u);
}

TEST(WalkMap, EntersAFootprintFromItsNearestOpenEdge) {
    // The far edge is the nearest, but the floor behind it is shut in.
    const Rect bed{800, 700, 400, 300};
    const Path path = roomWith({bed, {700, 500, 80, 400}, {1220, 500, 80, 400}}).findPath({200, 700}, {1000, 760});
    ASSERT_GE(path.size(), 3u);
    EXPECT_EQ(path.back(), (Vec2{1000, 760}));
    EXPECT_EQ(path[path.size() - 2].x, 1000);
    EXPECT_GT(path[path.size() - 2].y, bed.bottom());
}

TEST(WalkMap, KeepsFeetFurtherFromTheFrontOfAFootprintThanFromItsBack) {
    const Rect desk{900, 800, 200, 100};
    const WalkMap map = roomWith({desk});
    EXPECT_FALSE(map.isFree({1000, desk.bottom() + 20}));
    EXPECT_TRUE(map.isFree({1000, desk.y - 20}));
    const Path below = map.findPath({700, 950}, {1300, 950});
    for (const Vec2 corner : below) EXPECT_GE(corner.y, desk.bottom() + 20);
}

using WardWalksTest = LevelTest;

TEST_F(WardWalksTest, ThoseWhoLeaveKeepOffTheFurnitureFromEveryPlaceTheyLeaveFrom) {
    game.scenes().showScene<LevelScene>({{"level", Table{{"name", "ward_1"}, {"room", "ward"}, {"day", 1}}}});
    BaseLevel& ward = *game.level();
    std::vector<Rect> footprints;
    std::vector<Vec2> starts;
    for (GameNode* node : ward.gameLayer().children()) {
        const auto* piece = dynamic_cast<const SpriteExt*>(node);
        if (const std::optional<Rect> blocked = piece ? piece->blockedFloor() : std::nullopt)
            footprints.push_back(*blocked);
        if (const auto* station = dynamic_cast<const Station*>(node))
            starts.push_back(station->seatPos.value_or(station->getWorkPosition()));
        if (const auto* counter = dynamic_cast<const Counter*>(node))
            starts.insert(starts.end(), counter->spots.begin(), counter->spots.end());
    }
    ASSERT_GT(starts.size(), 10u);
    for (const Vec2 start : starts) {
        const Path path = ward.findPath(start, ward.exits.at(0));
        for (const Rect& box : footprints) {
            // A body overlaps what it stands right beside or just before.
            const Rect reach = Rect::fromEdges(box.x - 20, box.y, box.right() + 20, box.bottom() + 18);
            if (reach.contains(start)) continue;
            EXPECT_FALSE(touches(path, reach)) << start.x << ", " << start.y << " by " << box.x << ", " << box.y;
        }
    }
}

TEST_F(WardWalksTest, WalksGoRoundTheFeetOfSomebodySeatedButStraightPastAFreeSeat) {
    // Between the kitchen's first two waiting stools a way runs down from the counter, which the legs of one who sits
    // on either stool take.
    game.scenes().showScene<LevelScene>({{"level", Table{{"name", "kitchen_1"}, {"room", "kitchen"}, {"day", 1}}}});
    BaseLevel& kitchen = *game.level();
    auto& stool = object<Station>("waiting-chair1");
    const Vec2 above{1490, 1300}, below{1490, 1570};
    EXPECT_EQ(kitchen.findPath(above, below), (Path{above, below}));

    stool.place(kitchen.createCharacter({{"traits", "room1_curvy_male"}, {"name", "guest"}}));
    const std::optional<Rect> feet = stool.seatedFloor();
    ASSERT_TRUE(feet);
    EXPECT_TRUE(feet->contains(stool.occupant()->position - Vec2{0, 1}));
    const Path round = kitchen.findPath(above, below);
    EXPECT_GT(round.size(), 2u);
    // A shaped way may cut a little from a corner of the kept-clear floor, but never so far as the feet or furniture.
    EXPECT_FALSE(touches(round, WalkMap::keptClear(*feet).grown(-12)));
    for (const Rect& box : kitchen.walkMap().obstacles()) EXPECT_FALSE(touches(round, box.grown(-12)));
}

TEST_F(WardWalksTest, WalksKeepFarEnoughBeforeThoseWhoSitThatTheyAreDrawnBelowTheirFaces) {
    // From the door along the waiting chairs, past two who sit on them.
    game.scenes().showScene<LevelScene>({{"level", Table{{"name", "ward_5"}, {"room", "ward"}, {"day", 5}}}});
    BaseLevel& ward = *game.level();
    for (const char* name : {"waiting-chair3", "waiting-chair2"}) {
        object<Station>(name).place(ward.createCharacter({{"traits", "room1_curvy_male"}, {"name", name}}));
    }
    const Path way = ward.findPath({-100, 1370}, {1000, 1370});
    for (const double seat : {292.0, 490.0}) {
        const Rect before = Rect::fromEdges(seat - 40, 1314, seat + 40, 1314 + 80);
        EXPECT_FALSE(touches(way, before)) << "before the chair at " << seat;
    }
}

TEST_F(WardWalksTest, OneWhoLeavesTheNextChairGoesRoundWhoeverSitsBesideButTheHeroineComesUpToThem) {
    game.scenes().showScene<LevelScene>({{"level", Table{{"name", "ward_5"}, {"room", "ward"}, {"day", 5}}}});
    BaseLevel& ward = *game.level();
    auto& chair = object<Station>("waiting-chair2");
    chair.place(ward.createCharacter({{"traits", "room1_curvy_male"}, {"name", "sitter"}}));
    const Rect kept = WalkMap::keptClear(chair.seatedFloor().value()), feet = kept.grown(-12);
    // The third chair is left on the side of its neighbour, on the floor kept clear round his feet.
    const Vec2 besideThird = object<Station>("waiting-chair3").entryPosition();
    ASSERT_TRUE(kept.contains(besideThird));
    EXPECT_FALSE(touches(ward.findPath(besideThird, {585, 897}), feet));
    EXPECT_FALSE(touches(ward.findPath({585, 897}, besideThird), feet));
    // Where he is worked on, the walk ends by his feet.
    EXPECT_EQ(ward.findPath({1000, 1300}, chair.getWorkPosition()).back(), chair.getWorkPosition());
}

TEST_F(WardWalksTest, AWalkUnderWayGoesRoundOneWhoSitsDownInItsWay) {
    game.scenes().showScene<LevelScene>({{"level", Table{{"name", "kitchen_1"}, {"room", "kitchen"}, {"day", 1}}}});
    BaseLevel& kitchen = *game.level();
    Character& walker = hero();
    walker.position = {1490, 1300};
    tasks().queue<WalkToTask>(walker).setTarget({1490, 1570});
    // Once she is on her way down the free gap between the stools, a guest sits down beside it.
    ASSERT_TRUE(runUntil([&] { return walker.position.y > 1360; }));
    auto& stool = object<Station>("waiting-chair1");
    stool.place(kitchen.createCharacter({{"traits", "room1_curvy_male"}, {"name", "guest"}}));
    const Rect feet = WalkMap::keptClear(stool.seatedFloor().value()).grown(-12);
    bool isThroughFeet = false;
    ASSERT_TRUE(runUntil([&] {
        isThroughFeet = isThroughFeet || feet.contains(walker.position);
        return !tasks().hasTasks(walker);
    }));
    EXPECT_FALSE(isThroughFeet);
    EXPECT_EQ(walker.position, (Vec2{1490, 1570}));
}

TEST_F(WardWalksTest, AWalkGoesRoundSomebodyWhoStandsInItsWayOrStopsThere) {
    game.scenes().showScene<LevelScene>({{"level", Table{{"name", "ward_1"}, {"room", "ward"}, {"day", 1}}}});
    BaseLevel& ward = *game.level();
    Character& walker = hero();
    Character& kid = ward.createCharacter({{"traits", "room1_kid_male"}, {"name", "kid"}, {"x", 1120}, {"y", 880}});
    // Feet this near to his are drawn on him.
    const auto onHim = [&] {
        return Rect::fromEdges(kid.position.x - 56, kid.position.y - 16, kid.position.x + 56, kid.position.y + 18);
    };
    walker.position = {900, 880};
    EXPECT_FALSE(touches(ward.findPath(walker.position, {1340, 880}), onHim()));

    // On her way back he steps into it and stops there.
    walker.position = {1340, 880};
    kid.position = {1120, 800};
    tasks().queue<WalkToTask>(walker).setTarget({900, 880});
    tasks().queue<WalkToTask>(kid).setTarget({1120, 880});
    bool isOnHim = false;
    ASSERT_TRUE(runUntil([&] {
        isOnHim = isOnHim || (!kid.isWalking() && onHim().contains(walker.position));
        return !tasks().hasTasks(walker);
    }));
    EXPECT_EQ(kid.position, (Vec2{1120, 880}));
    EXPECT_FALSE(isOnHim);
    EXPECT_EQ(walker.position, (Vec2{900, 880}));
}

TEST_F(WardWalksTest, AWalkRoundSomebodyWhoStandsKeepsToTheFloor) {
    // One who stands below the gap between the emergency room's third and fourth beds shuts it off; a leaver from the
    // fourth bed's side does not go up the gap and round behind the beds, where the back wall is.
    game.scenes().showScene<LevelScene>({{"level", Table{{"name", "emergency_1"}, {"room", "emergency"}, {"day", 1}}}});
    BaseLevel& room = *game.level();
    room.createCharacter({{"traits", "room1_kid_male"}, {"name", "kid"}, {"x", 1395}, {"y", 775}});
    const Path path = room.findPath({1385, 716}, room.exits.at(0));
    EXPECT_FALSE(touches(path, Rect::fromEdges(-5000, -5000, 5000, room.walkable.at(0).y - 1)));
}

TEST_F(WardWalksTest, ThoseWhoWalkRoundTheFurnitureAreDrawnBehindItOrBeforeIt) {
    // Feet that the clearance lets just behind a piece must be hidden by it, and those just in front must cover it; the
    // entrance lines, which pass close in front of the waiting chairs, count on it.
    for (const std::string room : {"ward", "kitchen", "pharmacy", "emergency", "physio", "radiology", "surgery"}) {
        game.scenes().showScene<LevelScene>({{"level", Table{{"name", room + "_1"}, {"room", room}, {"day", 1}}}});
        BaseLevel& level = *game.level();
        Character& walker = hero();
        int pairs = 0;
        for (GameNode* node : level.gameLayer().children()) {
            const auto* piece = dynamic_cast<const SpriteExt*>(node);
            const std::optional<Rect> blocked = piece ? piece->blockedFloor() : std::nullopt;
            if (!blocked || piece->layer != 0 || !piece->visible) continue;
            const double middle = blocked->center().x;
            for (const bool isInFront : {false, true}) {
                const Vec2 feet{middle, isInFront ? blocked->bottom() + WalkMap::clearance.inFront + 2
                                                  : blocked->y - WalkMap::clearance.behind - 2};
                if (!level.walkMap().isFree(feet)) continue;
                walker.position = feet;
                // The game layer draws by depth: y with the node's floor.
                const double depth = walker.position.y + walker.floor;
                EXPECT_EQ(depth > piece->position.y + piece->floor, isInFront)
                    << room << " " << piece->name << " at " << feet.x << ", " << feet.y;
                ++pairs;
            }
        }
        EXPECT_GT(pairs, 4) << room;
    }
}

/// The lowest point on screen of what a node and those below it draw.
double lowestDrawn(const GameNode& node) {
    double lowest = node.visible && dynamic_cast<const Sprite*>(&node) ? node.screenBounds().bottom() : -1e9;
    for (const GameNode* child : node.children()) lowest = std::max(lowest, lowestDrawn(*child));
    return lowest;
}

TEST_F(WardWalksTest, TheShortestPayersKeepTheirCoinsInSightAlongTheWholeCheckoutQueue) {
    // The ward's kid is the shortest of its patients, so the coin that hangs below the head comes lowest.
    openQuietLevel("ward_5");
    level().shiftStart();
    const Counter& checkout = object<Counter>("checkout");
    std::vector<Handle<Patient>> payers;
    for (std::size_t i = 0; i < checkout.spots.size(); ++i)
        payers.push_back(dynamic_cast<Patient&>(*level().spawner.spawnPatient(table("{traits = 'room1_kid_male'}"))));
    ASSERT_TRUE(runUntil(
        [&] {
            return std::ranges::all_of(payers, [](const auto& payer) {
                return payer && payer->state() == Patient::State::Paying && !payer->isWalking();
            });
        },
        60'000));
    run(1000);
    EXPECT_EQ(checkout.queue().size(), checkout.spots.size());
    // Each waits on a spot of their own, however close together they came in.
    for (std::size_t i = 0; i < payers.size(); ++i) {
        for (std::size_t j = i + 1; j < payers.size(); ++j)
            EXPECT_GT(math::distance(payers[i]->position, payers[j]->position), 100) << i << " and " << j;
    }
    EXPECT_LE(lowestDrawn(level().balloonLayer()), game.unitSize().y);
}

TEST_F(WardWalksTest, TheCookServesAndRingsUpClearOfThoseOnTheKitchensStools) {
    // Their balloons hang over their bodies, so the cook must keep off the whole of them, not just their faces.
    game.scenes().showScene<LevelScene>({{"level", Table{{"name", "kitchen_1"}, {"room", "kitchen"}, {"day", 1}}}});
    BaseLevel& kitchen = *game.level();
    const auto inRoom = [&](const Figure& figure, const Rect& box) {
        const Vec2 one = kitchen.toRoom(figure, box.topLeft()),
                   other = kitchen.toRoom(figure, {box.right(), box.bottom()});
        return Rect::fromEdges(std::min(one.x, other.x), std::min(one.y, other.y), std::max(one.x, other.x),
                               std::max(one.y, other.y));
    };
    std::vector<Rect> guests;
    for (const char* name : {"waiting-chair1", "waiting-chair2", "waiting-chair3"}) {
        auto& stool = object<Station>(name);
        stool.place(
            kitchen.createCharacter({{"traits", "room1_business_male"}, {"name", std::string("guest ") + name}}));
        const Figure& guest = stool.occupant()->figure();
        guests.push_back(inRoom(guest, guest.bodyBounds()));
    }
    const Counter& counter = object<Counter>("queue");
    std::vector<Vec2> spots = counter.workSpots;
    spots.push_back(object<Object>("register").getWorkPosition());
    Character& cook = hero();
    for (const Vec2 spot : spots) {
        cook.position = spot;
        run(50);
        const Rect body = inRoom(cook.figure(), cook.figure().bodyBounds());
        for (const Rect& guest : guests) EXPECT_FALSE(body.overlaps(guest)) << "from " << spot.x << ", " << spot.y;
    }
}

TEST(PathShaping, SlantsSlightCornersAwayAndRoundsTheRest) {
    EXPECT_EQ(shapePath({{0, 0}, {200, 8}, {400, 0}}, shaping), (Path{{0, 0}, {400, 0}}));

    const Path corner = shapePath({{0, 0}, {200, 0}, {200, 200}}, shaping);
    ASSERT_EQ(corner.size(), 7u);
    for (std::size_t i = 1; i < 6; ++i) EXPECT_NEAR(math::distance(corner[i], {175, 25}), 25, 1e-9);
    EXPECT_NEAR(corner[5].x, 200, 1e-9);
}

}  // namespace
}  // namespace cw
