#pragma once

namespace cw {

struct LevelDescription;

namespace pharmacy {

/// For every pharmacy level: the printer starts on the next prescription when one has been taken.
void addRoomHooks(LevelDescription& description);
/// For the second challenge: Pemmy fetches most supplies in the heroine's stead, at a run.
void addPemmysErrands(LevelDescription& description);

}  // namespace pharmacy
}  // namespace cw
