#pragma once

namespace cw {

struct LevelDescription;

namespace searches {

/// For Torvin's bedroom. The cutscene calls `level:startBottleSearch()` and `level:activateBottle(bottle)` for each
/// bottle, waits for `level.pickedUpAllBottles` and calls `level:endBottleSearch()`; `level:clearBottles()` makes ready
/// for another search.
void addBottleSearch(LevelDescription& description);

/// For the attic. The cutscene calls `level:activateSearchSpots()` and waits for `level.searchedAllItems`, which comes
/// with the turn of the cork board.
void addSpotSearch(LevelDescription& description);

}  // namespace searches
}  // namespace cw
