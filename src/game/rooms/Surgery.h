#pragma once

namespace cw {

class BaseLevel;
struct LevelDescription;

namespace surgery {

/// For every surgery level: it can `makeRoake` and `removeRoake`.
void addRoomHooks(LevelDescription& description);
/// For the day on which Roake stands in for the heroine.
void handOverToRoake(LevelDescription& description);
/// Those on the waiting stools lose their hearts ten times as fast.
void makeWaitingUnbearable(LevelDescription& description);
/// Lengthens the timed phase of every treatment, and gives one to those that have none.
void prolongTreatments(LevelDescription& description);

/// Shows Roake's version of the treatments' icons.
void makeRoake(BaseLevel& level);
void removeRoake(BaseLevel& level);

}  // namespace surgery
}  // namespace cw
