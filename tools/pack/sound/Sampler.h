#pragma once

#include <fluidsynth.h>

#include <memory>
#include <string_view>
#include <vector>

#include "pack/sound/Note.h"
#include "pack/sound/Signal.h"

namespace cw::pack {

/// Plays notes on the instruments of a General MIDI sound font, which it loads when it is first needed.
class Sampler {
public:
    /// Dry, in one channel, until the last note has died away. Throws a `Fault` for an unknown instrument.
    Signal play(std::string_view instrument, const std::vector<Note>& notes);

private:
    void open();
    int channelFor(std::string_view instrument);
    void renderUntil(std::size_t frame, Signal& signal);

    std::unique_ptr<fluid_settings_t, void (*)(fluid_settings_t*)> settings{nullptr, delete_fluid_settings};
    std::unique_ptr<fluid_synth_t, void (*)(fluid_synth_t*)> synth{nullptr, delete_fluid_synth};
};

}  // namespace cw::pack
