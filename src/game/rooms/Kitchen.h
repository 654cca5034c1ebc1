#pragma once

namespace cw {

struct LevelDescription;

namespace kitchen {

/// For the kitchen's first shift: brings the `Teacher` for what the ward has not taught, the stove, the urn and the
/// oven that cook before a product is fetched, and the crate that tops up the apples with a tap.
void addTeaching(LevelDescription& description);

}  // namespace kitchen
}  // namespace cw
