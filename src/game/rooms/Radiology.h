#pragma once

namespace cw {

struct LevelDescription;

namespace radiology {

/// For the second day: gives the level the method `startNightmare`, which plays its `nightmareSteps`.
void addNightmare(LevelDescription& description);
/// For the fifth challenge: Pemmy runs for the supplies in the heroine's place.
void addPemmysErrands(LevelDescription& description);

}  // namespace radiology
}  // namespace cw
