/*
 * Defines two searches on top of RoomSearch, each with its own level fields and the methods that
 * its cutscene calls. The bottle search is fed one bottle at a time and ends by count, when as
 * many have been found as were offered. The spot search offers a fixed list in one call and ends
 * when the turn of one particular spot comes, whatever is left. Both enter their level through
 * addSearch.
 */
#include "game/rooms/StorySearches.h"

#include "game/Game.h"
#include "game/level/BaseLevel.h"
#include "game/objects/Object.h"
#include "game/rooms/RoomSearch.h"

namespace cw::searches {
namespace {

class BottleSearch : public RoomSearch {
public:
    BottleSearch()
        : RoomSearch({.offered = "bottles",
                      .waiting = "bottlesClicked",
                      .foundCount = "bottlesPickedUp",
                      .isBusy = "inBottlePickupAnimation"}) {}

    void init(const Table& desc) override {
        RoomSearch::init(desc);
        offerMethod("startBottleSearch", [this](const Value&) { showPrompt("EP2_DAY9_END_TORVINSROOM_PROMPT"); });
        offerMethod("endBottleSearch", [this](const Value&) { endPrompt(); });
        offerMethod("activateBottle", [this](const Value& bottle) {
            require(bottle.objectAs<Object>() != nullptr, "activateBottle needs an object of the room");
            offer(*bottle.objectAs<Object>());
        });
        offerMethod("clearBottles", [this](const Value&) {
            reset();
            // RoomSearch::reset knows nothing of this flag, and a cutscene waiting on it for the
            // next search would otherwise find it still true.
            level().setField(doneFlag, false);
        });
    }

private:
    static constexpr std::string_view doneFlag = "pickedUpAllBottles";

    void beginTurn(Object& bottle) override {
        level().game().hints.removeArrow("med6");
        sendSeeker("ambrel", bottle);
    }

    // With three bottles offered, the first two finds return true and the third sets the flag and
    // returns false, which keeps the seeker busy until clearBottles. The count is held against the
    // bottles offered so far, so all of them should be activated before the last one is picked up.
    bool onFound() override {
        if (!isEverythingFound()) return true;
        level().setField(doneFlag, true);
        return false;
    }
};

class SpotSearch : public RoomSearch {
public:
    SpotSearch()
        : RoomSearch({.offered = "items",
                      .waiting = "itemsClicked",
                      .foundCount = "itemsSearched",
                      .isBusy = "inItemSearchAnimation"}) {}

    void init(const Table& desc) override {
        RoomSearch::init(desc);
        offerMethod("activateSearchSpots", [this](const Value&) { activate(); });
    }

private:
    static constexpr const char* arrowId = "flashback:entrance";
    static constexpr const char* seeker = "amrel";
    static constexpr const char* endingSpot = "board";
    static constexpr Vec2 arrowOffset{0, 80};

    void activate() {
        level().game().hints.placeArrow(
            {.sprite = level().getObject("entrance"), .arrowId = arrowId, .offset = arrowOffset, .shadowAlpha = 0});
        for (const char* spotName : {"entrance", endingSpot, "tipi", "closet", "search_spot1", "search_spot2",
                                     "search_spot3", "search_spot4"}) {
            // A spot that the room lacks is left out. The order of the names is the order of
            // clicking during a skip, except that the ending spot comes last.
            if (Object* spot = level().getObject(spotName)) offer(*spot);
        }
        showPrompt("FIND_YOUR_DAD");
    }

    bool endsSearch(const Object& spot) const override { return spot.name == endingSpot; }

    void beginTurn(Object& spot) override {
        level().game().hints.removeArrow(arrowId, true);
        // Nobody is sent to the ending spot, so it is neither removed from the room nor counted in
        // itemsSearched.
        if (endsSearch(spot)) {
            level().setField("searchedAllItems", true);
            return endPrompt();
        }
        // The spot's name completes the text id: "tipi" gives FLASHBACK_SEARCHED_tipi, so a new
        // spot needs a text of that form.
        sendSeeker(seeker, spot, "FLASHBACK_SEARCHED_" + spot.name);
    }
};

template <class Search>
void addSearch(LevelDescription& description) {
    // The search has to be added beneath the level, because RoomSearch::level() finds it among its
    // ancestors.
    LevelHooks::chain(description.hooks.onInitialized, [](BaseLevel& level) { level.add<Search>({}); });
}

}  // namespace

void addBottleSearch(LevelDescription& description) {
    addSearch<BottleSearch>(description);
}

void addSpotSearch(LevelDescription& description) {
    addSearch<SpotSearch>(description);
}

}  // namespace cw::searches
