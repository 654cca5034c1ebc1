#pragma once

#include "pack/sound/Signal.h"

namespace cw::pack {

/// What a room adds to a signal, dying away over `decayMs`, at about the signal's own level. Each `side`, 0 or 1,
/// hears a slightly different room.
Signal reverbOf(const Signal& dry, double decayMs, int side = 0);

}  // namespace cw::pack
