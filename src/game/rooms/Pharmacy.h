#pragma once

namespace cw {

struct LevelDescription;

namespace pharmacy {

/// For the second challenge: Pemmy fetches most supplies in the heroine's stead, at a run.
void addPemmysErrands(LevelDescription& description);

}  // namespace pharmacy
}  // namespace cw
