/*
 * Writes tiny scores as table text and compares the notes read from them, or the fault raised,
 * with what is expected. `played` turns notes into short strings for that. The last test renders
 * overlapping notes and compares loudness.
 */
#include "pack/sound/Score.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "core/Fault.h"
#include "core/TableReader.h"
#include "pack/sound/Sampler.h"

namespace cw::pack {
namespace {

/// The notes of one line at a beat a second, each as "key@start+length".
std::string played(std::string_view chords, std::string_view line, std::string_view settings = "") {
    // Tempo 60 makes a beat 1000 ms, and the expected lengths rest on gate 1. Doubled braces are
    // fmt's way to write single ones.
    Table globals;
    const std::string text = fmt::format(R"(return {{ tempo = 60, form = {{ "a" }}, {}
        sections = {{ a = {{ chords = "{}", tune = "{}" }} }},
        parts = {{ {{ "piano", plays = "tune", lowest = "C3", gate = 1 }} }} }})",
                                         settings, chords, line);
    const Score score = Score::fromTable(readTableText(text, "score", globals).table());
    std::vector<std::string> notes;
    for (const Note& note : score.notesOf(score.parts().front())) {
        notes.push_back(fmt::format("{}@{:.0f}+{:.0f}", note.key, note.startMs, note.lengthMs));
    }
    return fmt::to_string(fmt::join(notes, " "));
}

TEST(Score, TurnsLinesIntoNotes) {
    // A bar's words share its four beats evenly. The second bar has two words, so `-` adds 2000 ms
    // to the 1000 of the pair begun at 3000.
    EXPECT_EQ(played("C | G", "C4 . F#4 Bb3+D4 | - ."), "60@0+1000 66@2000+1000 58@3000+3000 62@3000+3000");
    // The one bar of the line is repeated for the second chord, and the comma lowers a note by an
    // octave: the fifth of Am is 52, not 64.
    EXPECT_EQ(played("Am | G7/B", "bass 3 5, 7"),
              "57@0+1000 60@1000+1000 52@2000+1000 69@3000+1000 59@4000+1000 59@5000+1000 50@6000+1000 65@7000+1000");
    EXPECT_EQ(played("C F", "chord"), "48@0+2000 52@0+2000 55@0+2000 53@2000+2000 57@2000+2000 48@2000+2000");
    // Four words in two beats are 500 ms each; full swing shifts a pair to 667 and 333.
    EXPECT_EQ(played("C", "C4 D4 . .", "beats = 2, swing = 1,"), "60@0+667 62@667+333");
}

TEST(Score, NamesWhatIsMiswritten) {
    // Chords, line, and a part of the message expected.
    const std::array<const char*, 3> cases[] = {
        {"C", "C4 D4 E4", "section a: tune: 3 words do not fill"},
        {"C | C | C", "C4 | D4", "tune does not fit"},
        {"C", "H4", "Unknown note \"H4\""},
        {"Cwhat", "1", "Unknown chord Cwhat"},
        {"C", ". -", "no note to hold"},
    };
    for (const auto& faulty : cases) {
        EXPECT_THAT([&] { played(faulty[0], faulty[1]); },
                    testing::ThrowsMessage<Fault>(testing::HasSubstr(faulty[2])));
    }
}

TEST(Sampler, ARepeatedNoteOutlivesTheOneItOverlaps) {
    // The first note ends at 600, while the second, begun at 500, must sound on to 2500.
    const Signal signal =
        Sampler().play("flute", {{.startMs = 0, .lengthMs = 600}, {.startMs = 500, .lengthMs = 2000}});
    const auto loudnessAt = [&](double ms) {
        return loudnessOf(Signal(signal.begin() + framesIn(ms), signal.begin() + framesIn(ms + 200)));
    };
    EXPECT_NEAR(loudnessAt(2000), loudnessAt(200), 6);
}

}  // namespace
}  // namespace cw::pack
