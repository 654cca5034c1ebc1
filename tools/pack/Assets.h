#pragma once

namespace cw::pack {

class Build;

/// Makes the output folder hold all that the game loads, and nothing else.
void packAssets(Build& build);

}  // namespace cw::pack
