#pragma once

namespace cw::pack {

struct Note {
    double startMs = 0;
    double lengthMs = 0;
    /// As in MIDI: 60 is middle C.
    int key = 60;
    /// A factor of the usual force.
    double force = 1;
};

}  // namespace cw::pack
