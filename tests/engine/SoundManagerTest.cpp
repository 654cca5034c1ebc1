/*
 * Drives a SoundManager frame by frame against a device that makes no sound and keeps a list of
 * what is playing. Each start adds an entry to that list, the Voice handed to the manager changes
 * the entry's gain, and destroying the Voice erases it, so the list shows what the manager keeps
 * alive. The tests move this manager on with pass, which leaves the engine's own frames alone.
 */
#include "engine/sound/SoundManager.h"

#include <gmock/gmock.h>

#include <list>

#include "support/EngineTest.h"

namespace cw {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Remembers what is playing on it, and how.
class RecordingDevice final : public AudioDevice {
public:
    struct Playing : VoiceSettings {
        std::string name;
        // A test sets this to let the sound end by itself: update then returns false.
        bool hasEnded = false;
    };

    std::unique_ptr<Voice> playSample(const std::string& path, const VoiceSettings& settings) override {
        ++starts;
        // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the name starts at the
        // beginning.
        const std::size_t nameStart = path.rfind('/') + 1;
        playing.push_back({settings, path.substr(nameStart, path.rfind('.') - nameStart)});
        return std::make_unique<RecordedVoice>(playing);
    }
    std::unique_ptr<Voice> playStream(const std::string& path, const VoiceSettings& settings) override {
        return playSample(path, settings);
    }

    std::vector<std::string> heard() const {
        std::vector<std::string> names;
        for (const Playing& sound : playing) {
            if (sound.gain > 0) names.push_back(sound.name);
        }
        return names;
    }
    // -1 means that nothing plays, while 0 is a sound that plays silently.
    double gain() const { return playing.empty() ? -1 : playing.back().gain; }

    std::list<Playing> playing;
    int starts = 0;

private:
    struct RecordedVoice final : Voice {
        // Takes the last entry for its own, so the entry must be pushed just before. A list keeps
        // this iterator valid while other entries come and go.
        explicit RecordedVoice(std::list<Playing>& playing) : all(playing), own(std::prev(playing.end())) {}
        ~RecordedVoice() override { all.erase(own); }
        void setGain(double gain) override { own->gain = gain; }
        bool update() override { return !own->hasEnded; }

        std::list<Playing>& all;
        std::list<Playing>::iterator own;
    };
};

class SoundManagerTest : public EngineTest {
protected:
    // Rounds up to whole frames, so even a short time gives one update.
    void pass(double ms) {
        for (double passed = 0; passed < ms; passed += frameMs) sound.update(frameMs);
    }
    void startWard() {
        sound.setMusicAndMood("ward");
        pass(10);
    }

    // Must stay declared before sound: the manager goes first, and its voices still erase their
    // entries from this list.
    RecordingDevice device;
    SoundManager sound{engine, device};
};

TEST_F(SoundManagerTest, SamplesTakeTheirSettingsAndDoNotPileUp) {
    sound.setSoundVolume(0.5);
    // Only one start comes of these four: the short and the full id name the same sound, which
    // does not start twice in a frame, and the empty id plays nothing. Its gain is 0.5 * 0.8 =
    // 0.4.
    for (const char* id : {"coin1", "coin1:sound", "coin1", ""}) sound.playSample(id, {.volume = 0.8, .pitch = 1.2});
    ASSERT_THAT(device.heard(), ElementsAre("coin1"));
    EXPECT_DOUBLE_EQ(device.gain(), 0.4);
    EXPECT_EQ(device.playing.back().pitch, 1.2);

    for (int i = 0; i < 20; ++i) {
        pass(50);
        sound.playSample("coin1");
    }
    EXPECT_EQ(device.starts, 21);
    // None of the 21 has ended by itself, so the manager has dropped voices to stay at six.
    EXPECT_EQ(device.playing.size(), 6);

    for (auto& sample : device.playing) sample.hasEnded = true;
    pass(10);
    EXPECT_THAT(device.playing, IsEmpty());
}

TEST_F(SoundManagerTest, AMissingSoundIsSilenceAndOneFault) {
    expectFault("Missing sound: kazoo:sound");
    sound.playSample("kazoo");
    sound.loopSample(scene(), "kazoo:sound");
    pass(100);
    EXPECT_EQ(device.starts, 0);
    EXPECT_EQ(engine.log.faults().size(), 1);
    EXPECT_FALSE(sound.hasSound("kazoo"));
    EXPECT_TRUE(sound.hasSound("ward:music"));
}

TEST_F(SoundManagerTest, ANodeHasOneLoopThatPausesAndEndsWithIt) {
    GameNode& room = scene().add<GameNode>();
    GameNode& station = room.add<GameNode>();
    sound.loopSample(station, "walking");
    sound.loopSample(station, "shower");
    // The same loop again only takes the new volume; the two starts are those of walking and
    // shower.
    sound.loopSample(station, "shower", {.volume = 0.5});
    pass(100);
    ASSERT_THAT(device.heard(), ElementsAre("shower"));
    EXPECT_EQ(device.starts, 2);
    EXPECT_TRUE(device.playing.back().looping);
    EXPECT_EQ(sound.loopVolume(station), 0.5);

    room.paused = true;
    pass(100);
    EXPECT_THAT(device.heard(), IsEmpty());
    EXPECT_TRUE(sound.isLooping(station));
    room.paused = false;
    pass(100);
    EXPECT_EQ(device.gain(), 0.5);

    sound.loopSample(room, "write");
    sound.stopLoopSample(room);
    EXPECT_FALSE(sound.isLooping(room));
    room.remove();
    run(frameMs);
    pass(100);
    EXPECT_THAT(device.playing, IsEmpty());
}

TEST_F(SoundManagerTest, MusicChangesAtTheQuickOrTheSlowSpeed) {
    startWard();
    sound.setMusicAndMood("ward", "em_tension");
    pass(150);
    EXPECT_THAT(device.heard(), ElementsAre("ward"));
    // The quick change takes 300 ms, so halfway the old track is at 0.5.
    EXPECT_DOUBLE_EQ(device.gain(), 0.5);
    pass(150);
    EXPECT_THAT(device.heard(), ElementsAre("em_tension"));

    sound.setMusicAndMood("ward", "-", false);
    pass(1200);
    // The slow fade takes 1600 ms: 1 - 1200 / 1600 = 0.25. Silence follows, and the ward track
    // comes back after 1900 ms in all.
    EXPECT_DOUBLE_EQ(device.gain(), 0.25);
    pass(690);
    EXPECT_THAT(device.playing, IsEmpty());
    pass(10);
    EXPECT_THAT(device.heard(), ElementsAre("ward"));
    EXPECT_EQ(device.gain(), 1);
}

TEST_F(SoundManagerTest, OnlyTheLastWishOfAFrameStartsAndWhatPlaysIsLeftAlone) {
    sound.setMusicAndMood("map");
    sound.setMusicAndMood("none", "em_scary");
    pass(10);
    // The mood's track plays in place of the music, so the new music is noted but starts nothing.
    sound.setMusicAndMood("ward", "em_scary");
    pass(500);
    EXPECT_EQ(sound.music(), "ward");

    // One cutscene drops its mood in the very frame in which the next takes it up again.
    sound.setMusicAndMood("ward", "-");
    sound.setMusicAndMood("ward", "em_scary");
    pass(500);
    EXPECT_THAT(device.heard(), ElementsAre("em_scary"));
    EXPECT_EQ(device.gain(), 1);
    EXPECT_EQ(device.starts, 1);
}

TEST_F(SoundManagerTest, FadingOrStoppingLastsUntilTheNextTrack) {
    startWard();
    sound.fadeMusic(0.2, 500);
    pass(250);
    EXPECT_DOUBLE_EQ(device.gain(), 0.6);
    pass(250);
    sound.setMusicAndMood("map");
    pass(150);
    // The change fades on from the lowered gain: half of 0.2 is left after 150 of 300 ms.
    EXPECT_DOUBLE_EQ(device.gain(), 0.1);
    pass(150);
    EXPECT_EQ(device.gain(), 1);

    sound.stopAllMusic();
    pass(300);
    EXPECT_THAT(device.playing, IsEmpty());
    // After a stop, even the same music and mood count as a new wish and start the track again.
    sound.setMusicAndMood(sound.music(), sound.mood());
    pass(10);
    EXPECT_THAT(device.heard(), ElementsAre("map"));
}

TEST_F(SoundManagerTest, AMoviesSoundStandsInForTheMusicWhileItsNodeLives) {
    startWard();
    GameNode& movie = scene().add<GameNode>();
    sound.playStream(movie, "MUSIC_flashforward:music");
    pass(10);
    EXPECT_THAT(device.heard(), ElementsAre("MUSIC_flashforward"));
    movie.remove();
    pass(10);
    EXPECT_THAT(device.heard(), ElementsAre("ward"));
}

}  // namespace
}  // namespace cw
