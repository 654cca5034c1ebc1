/*
 * Plays notes through FluidSynth and returns them as one channel. `play` turns the notes into
 * presses and releases sorted by frame, then alternates between rendering up to an event and
 * sending it, so the length of the signal serves as the clock. The synthesiser is opened by the
 * first call and kept, and each call quietens its channel at the end. Calls on one sampler share
 * that state and must not overlap.
 */
#include "pack/sound/Sampler.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <string>

#include "core/Fault.h"

namespace cw::pack {
namespace {

constexpr const char* soundFontPath = "/usr/share/sounds/sf2/TimGM6mb.sf2";
constexpr int melodyChannel = 0;
// MIDI keeps its tenth channel for percussion; counted from 0 that is 9.
constexpr int drumChannel = 9;
constexpr double usualVelocity = 88;
constexpr double ringOutMs = 2500;
constexpr double ringOutFadeMs = 500;

// Program numbers of General MIDI, counted from 0.
const std::map<std::string_view, int> programs = {
    {"piano", 0},         {"electric_piano", 4}, {"harpsichord", 6},    {"celesta", 8},        {"glockenspiel", 9},
    {"music_box", 10},    {"vibraphone", 11},    {"marimba", 12},       {"xylophone", 13},     {"tubular_bells", 14},
    {"organ", 16},        {"accordion", 21},     {"nylon_guitar", 24},  {"steel_guitar", 25},  {"jazz_guitar", 26},
    {"muted_guitar", 28}, {"upright_bass", 32},  {"electric_bass", 33}, {"fretless_bass", 35}, {"synth_bass", 38},
    {"violin", 40},       {"viola", 41},         {"cello", 42},         {"contrabass", 43},    {"tremolo_strings", 44},
    {"pizzicato", 45},    {"harp", 46},          {"timpani", 47},       {"strings", 48},       {"slow_strings", 49},
    {"choir", 52},        {"trumpet", 56},       {"trombone", 57},      {"tuba", 58},          {"muted_trumpet", 59},
    {"horn", 60},         {"brass", 61},         {"saxophone", 65},     {"oboe", 68},          {"english_horn", 69},
    {"bassoon", 70},      {"clarinet", 71},      {"piccolo", 72},       {"flute", 73},         {"pan_flute", 75},
    {"whistle", 78},      {"ocarina", 79},       {"warm_pad", 89},      {"kalimba", 108},      {"steel_drum", 114},
};

// The default comparison goes through the members in the order they are declared, so moving them
// would change the order of events.
struct KeyEvent {
    std::size_t frame;
    /// 0 lets the key go, and so comes before a press at the same frame.
    int velocity;
    int key;

    auto operator<=>(const KeyEvent&) const = default;
};

std::vector<KeyEvent> eventsOf(std::vector<Note> notes) {
    // A key that is struck again is let go first, or that release would cut the new note short. So the notes are taken
    // last to first.
    std::ranges::stable_sort(notes, std::greater(), &Note::startMs);
    // For each key, the frame of the press handled last, which is the next one in time because the
    // notes run backwards.
    std::map<int, std::size_t> nextPress;
    std::vector<KeyEvent> events;
    for (const Note& note : notes) {
        const std::size_t press = framesIn(note.startMs);
        std::size_t release = framesIn(note.startMs + note.lengthMs);
        // If a key is pressed at frame 0 for 1000 frames and again at 800, the first release moves
        // to 800 and sorts just before the second press.
        if (nextPress.contains(note.key)) release = std::min(release, nextPress[note.key]);
        // Drops notes without length, and also the second of two notes that strike the same key at
        // the same frame.
        if (release == press) continue;
        nextPress[note.key] = press;
        // A force of 1.2 gives 105. The lower bound is 1 because a velocity of 0 would be a
        // release.
        events.push_back({press, std::clamp(static_cast<int>(usualVelocity * note.force), 1, 127), note.key});
        events.push_back({release, 0, note.key});
    }
    std::ranges::sort(events);
    return events;
}

}  // namespace

void Sampler::open() {
    // FluidSynth builds its shared tables with the first synthesiser, unguarded, and sounds are packed in parallel.
    static std::mutex setUp;
    const std::scoped_lock lock(setUp);

    // With no audio drivers registered it does not go looking for a sound card.
    const char* noDrivers[] = {nullptr};
    fluid_audio_driver_register(noDrivers);
    fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
    settings.reset(new_fluid_settings());
    fluid_settings_setnum(settings.get(), "synth.sample-rate", soundSampleRate);
    // The synthesiser's own effects stay off to keep the signal dry; recipes and scores add their
    // own reverb.
    for (const char* unused : {"synth.reverb.active", "synth.chorus.active", "synth.lock-memory"}) {
        fluid_settings_setint(settings.get(), unused, 0);
    }
    // The synthesiser goes on using the settings. It is declared after them in the class, so it is
    // destroyed first.
    synth.reset(new_fluid_synth(settings.get()));
    require(synth && fluid_synth_sfload(synth.get(), soundFontPath, 1) != FLUID_FAILED,
            std::string("Cannot load the sound font ") + soundFontPath);
}

Signal Sampler::play(std::string_view instrument, const std::vector<Note>& notes) {
    if (!synth) open();
    const int channel = channelFor(instrument);
    Signal signal;
    for (const KeyEvent& event : eventsOf(notes)) {
        renderUntil(event.frame, signal);
        // In MIDI a press with velocity 0 releases the key, so one call serves both kinds of
        // event.
        fluid_synth_noteon(synth.get(), channel, event.key, event.velocity);
    }
    // Rendering goes on for 2500 ms after the last event, and the final 500 ms fade to 0. The
    // ring-out is longer than the fade, so the fade fits even when there are no notes.
    renderUntil(signal.size() + framesIn(ringOutMs), signal);
    const std::size_t fade = framesIn(ringOutFadeMs);
    for (std::size_t i = 0; i < fade; ++i) signal[signal.size() - 1 - i] *= static_cast<float>(i) / fade;

    // What still rings, or is left in the synthesiser's last block, must not spill into the next part.
    fluid_synth_all_sounds_off(synth.get(), channel);
    Signal spill;
    renderUntil(framesIn(10), spill);
    return signal;
}

int Sampler::channelFor(std::string_view instrument) {
    if (instrument == "drums") return drumChannel;
    const auto program = programs.find(instrument);
    require(program != programs.end(), "Unknown instrument \"" + std::string(instrument) + "\"");
    fluid_synth_program_change(synth.get(), melodyChannel, program->second);
    return melodyChannel;
}

void Sampler::renderUntil(std::size_t frame, Signal& signal) {
    // Events at the same frame need nothing rendered between them.
    if (frame <= signal.size()) return;
    Signal left(frame - signal.size());
    Signal right(left.size());
    fluid_synth_write_float(synth.get(), static_cast<int>(left.size()), left.data(), 0, 1, right.data(), 0, 1);
    mixInto(left, right, 1);
    signal.insert(signal.end(), left.begin(), left.end());
}

}  // namespace cw::pack
