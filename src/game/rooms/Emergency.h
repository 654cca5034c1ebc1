#pragma once

namespace cw {

class BaseLevel;
struct LevelDescription;

namespace emergency {

/// For every emergency level: the beds take patients from the gurney, and the level can `makePast` and `removePast`.
void addRoomHooks(LevelDescription& description);
/// For the shifts that Ambrel remembers from her childhood.
void setInThePast(LevelDescription& description);

/// Shows the room as it once was, under a vignette. The icons follow only when a shift starts in that look.
void makePast(BaseLevel& level);
void removePast(BaseLevel& level);

}  // namespace emergency
}  // namespace cw
