/*
 * Wraps libvorbisfile to turn a track into 16-bit samples in the machine's byte order. Reading
 * moves a position forward through the file, and `rewind` takes it back to the start.
 */
#include "platform/audio/VorbisFile.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <bit>

#include "core/Fault.h"

namespace cw {

VorbisFile::VorbisFile(const std::string& path) : file(std::make_unique<OggVorbis_File>()) {
    require(ov_fopen(path.c_str(), file.get()) == 0, "Cannot decode the sound in " + path);
    const vorbis_info& info = *ov_info(file.get(), 0);
    channelCount = info.channels;
    framesPerSecond = static_cast<int>(info.rate);
    if (channelCount > 2) {
        // The destructor will not run after the throw, so the decoder is cleared here.
        ov_clear(file.get());
        throw Fault("More than two sound channels in " + path);
    }
}

VorbisFile::~VorbisFile() {
    ov_clear(file.get());
}

std::size_t VorbisFile::read(std::size_t frames, std::vector<std::int16_t>& samples) {
    constexpr int bigEndian = std::endian::native == std::endian::big;
    constexpr int sampleBytes = sizeof(std::int16_t);
    constexpr int isSigned = 1;

    const std::size_t start = samples.size();
    samples.resize(start + frames * channelCount);
    std::size_t end = start;
    // One `ov_read` often yields less than asked. Asking for 4 stereo frames after 10 samples
    // grows the vector to 18; if 12 bytes come before the end, it is cut to 16 and 3 is returned.
    while (end < samples.size()) {
        const int room = static_cast<int>(samples.size() - end) * sampleBytes;
        const long bytes = ov_read(file.get(), reinterpret_cast<char*>(&samples[end]), room, bigEndian, sampleBytes,
                                   isSigned, nullptr);
        // A gap in the data is skipped; other errors stop the reading.
        if (bytes == OV_HOLE) continue;
        if (bytes <= 0) break;
        end += bytes / sampleBytes;
    }
    samples.resize(end);
    return (end - start) / channelCount;
}

std::vector<std::int16_t> VorbisFile::readAll() {
    constexpr std::size_t chunkFrames = 1 << 16;
    std::vector<std::int16_t> samples;
    // A short chunk ends the loop.
    while (read(chunkFrames, samples) == chunkFrames) {
    }
    return samples;
}

void VorbisFile::rewind() {
    ov_pcm_seek(file.get(), 0);
}

}  // namespace cw
