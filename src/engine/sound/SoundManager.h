#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Handle.h"
#include "engine/sound/MusicPlayer.h"
#include "engine/sound/SoundLibrary.h"

namespace cw {

class Engine;
class GameNode;
class Table;

struct SampleSettings {
    double volume = 1;
    /// A factor of the playing speed: 2 is an octave up.
    double pitch = 1;
    /// From -1, left, to 1, right.
    double pan = 0;

    /// Reads `volume`, `pitch` and `pan`.
    static SampleSettings fromTable(const Table& desc);
};

/// All that the game plays: samples, a loop per node, the music and the sound of movies.
///
/// An id is "name:section"; without a section it is in "sound". An empty id plays nothing. A missing sound is silence,
/// and is reported once as a fault. What the queries answer follows `update` alone, never the device.
class SoundManager {
public:
    SoundManager(Engine& engine, AudioDevice& device);
    ~SoundManager();

    void update(double ms);
    bool hasSound(std::string_view id) const { return library.has(id); }

    /// Starts of one sample that come too close together to be told apart are played as one.
    void playSample(std::string_view id, SampleSettings settings = {});

    // Loops. A node has at most one. It ends with the node, and is silent while the node or an ancestor is `paused`.

    /// Takes the place of the node's loop; asking for the one it has only sets its volume.
    void loopSample(GameNode& owner, std::string_view id, SampleSettings settings = {});
    void stopLoopSample(const GameNode& owner);
    bool isLooping(const GameNode& owner) const;
    /// 0 for a node without a loop.
    double loopVolume(const GameNode& owner) const;
    void setLoopVolume(const GameNode& owner, double volume);

    // Music. Tracks and moods are named without their section, "music".

    /// A mood plays in place of the track. "none", "-" and "" are no track and no mood. Asking for what already plays
    /// changes nothing.
    void setMusicAndMood(std::string_view music, std::string_view mood = "-", bool quickFade = true);
    /// Fades what plays now; the next track or mood starts at full volume.
    void fadeMusic(double volume, double ms);
    /// Silences the music until it is next set. `music` and `mood` stay as they are.
    void stopAllMusic();
    const std::string& music() const { return currentMusic; }
    const std::string& mood() const { return currentMood; }

    // The sound of movies: played once, at the music's volume, in place of the music, until it ends or `owner` goes.

    void playStream(GameNode& owner, std::string_view id);
    /// Plays the Vorbis track of a movie in the data folder.
    void playMovieTrack(GameNode& owner, std::string_view movieFile);
    void stopStream(const GameNode& owner);

    // The player's settings, from 0 to 1.

    double musicVolume() const { return masterMusicVolume; }
    double soundVolume() const { return masterSoundVolume; }
    void setMusicVolume(double volume);
    void setSoundVolume(double volume);

private:
    struct Sample {
        std::string id;
        double volume = 1;
        double ageMs = 0;
        std::unique_ptr<Voice> voice;
    };
    struct Loop {
        /// Null once the loop has been stopped and is fading away.
        Handle<GameNode> owner;
        std::string id;
        double volume = 1;
        /// From 0 to 1. A loop cut off in mid-wave would click, so this moves over a few frames.
        double presence = 1;
        std::unique_ptr<Voice> voice;
    };
    struct Stream {
        Handle<GameNode> owner;
        std::unique_ptr<Voice> voice;
    };

    void updateSamples(double ms);
    void updateLoops(double ms);
    void updateStream();
    double gainOf(const Loop& loop) const;
    MusicChange musicChange(bool quickFade) const;

    Engine& engine;
    SoundLibrary library;
    MusicPlayer musicPlayer;
    std::vector<Sample> samples;
    std::vector<Loop> loops;
    Stream stream;
    std::string currentMusic = "none";
    std::string currentMood = "-";
    double masterMusicVolume;
    double masterSoundVolume;
};

}  // namespace cw
