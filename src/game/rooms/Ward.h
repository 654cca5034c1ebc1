#pragma once

namespace cw {

struct LevelDescription;

namespace ward {

/// For every ward level: sets the shop's fans turning and its fish swimming.
void addRoomHooks(LevelDescription& description);
/// For the first day: brings the `Teacher`, and patients who leave time to read.
void addTeaching(LevelDescription& description);
/// For the fourth day: Wendle says a word whenever he is seen to.
void addWendlesRemarks(LevelDescription& description);

}  // namespace ward
}  // namespace cw
