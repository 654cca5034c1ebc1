#pragma once

#include <string>

#include "pack/sound/Signal.h"

namespace cw::pack {

/// The bytes of an Ogg Vorbis file that decodes to exactly the recording's length.
std::string encodeVorbis(const Recording& recording);

}  // namespace cw::pack
