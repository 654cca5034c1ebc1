#pragma once

namespace cw {

class BaseLevel;
struct LevelDescription;

namespace physio {

/// For every physiotherapy level: it can `makePellow` and `removePellow`.
void addRoomHooks(LevelDescription& description);
/// For the shifts that follow Coach Pellow's programme.
void followPellow(LevelDescription& description);

/// Marks the treatments' icons with the coach's whistle.
void makePellow(BaseLevel& level);
void removePellow(BaseLevel& level);

}  // namespace physio
}  // namespace cw
