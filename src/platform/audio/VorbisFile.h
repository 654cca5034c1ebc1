#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct OggVorbis_File;

namespace cw {

/// Decodes the mono or stereo Vorbis track of an Ogg file.
class VorbisFile {
public:
    /// Throws a `Fault` when the file has no such track.
    explicit VorbisFile(const std::string& path);
    ~VorbisFile();

    int channels() const { return channelCount; }
    int sampleRate() const { return framesPerSecond; }

    /// Adds up to `frames` frames to `samples`, channels interleaved, and returns how many: fewer only at the end of
    /// the track or where it is damaged.
    std::size_t read(std::size_t frames, std::vector<std::int16_t>& samples);
    std::vector<std::int16_t> readAll();
    void rewind();

private:
    std::unique_ptr<OggVorbis_File> file;
    int channelCount = 0;
    int framesPerSecond = 0;
};

}  // namespace cw
