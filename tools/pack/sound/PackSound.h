#pragma once

namespace cw::pack {

class Build;

/// Renders the recipes and scores under sound/ to audio/sound/<name>.ogg and audio/music/<name>.ogg.
void packSound(Build& build);

}  // namespace cw::pack
