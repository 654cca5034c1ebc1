#pragma once

namespace cw {

struct LevelDescription;

/// The room defaults of the rooms that the heroine strolls through.
namespace roaming {

/// `animateBuy` and `removeBoxes`.
void addLoungeHooks(LevelDescription& description);
void addHallwayHooks(LevelDescription& description);
void addToiletHooks(LevelDescription& description);
/// Pemmy's kit check, in which she sends the heroine for one `FetchObject` after another.
void addAmbulanceHooks(LevelDescription& description);

}  // namespace roaming
}  // namespace cw
