#include "pack/sound/VorbisEncoder.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>

#include "core/Fault.h"

namespace cw::pack {
namespace {

constexpr float quality = 0.5F;
constexpr std::size_t blockFrames = 4096;

class Encoder {
public:
    explicit Encoder(int channels) {
        vorbis_info_init(&info);
        require(vorbis_encode_init_vbr(&info, channels, soundSampleRate, quality) == 0, "Cannot encode the sound");
        vorbis_analysis_init(&dsp, &info);
        vorbis_block_init(&dsp, &block);
        ogg_stream_init(&stream, 1);
        writeHeaders();
    }
    Encoder(const Encoder&) = delete;
    ~Encoder() {
        ogg_stream_clear(&stream);
        vorbis_block_clear(&block);
        vorbis_dsp_clear(&dsp);
        vorbis_info_clear(&info);
    }

    void write(const Recording& recording, std::size_t start, int frames) {
        float** buffers = vorbis_analysis_buffer(&dsp, frames);
        for (const Signal& channel : recording) std::copy_n(channel.begin() + start, frames, *buffers++);
        vorbis_analysis_wrote(&dsp, frames);
        encodeBlocks();
    }

    std::string finish() {
        vorbis_analysis_wrote(&dsp, 0);
        encodeBlocks();
        takePages(ogg_stream_flush);
        return std::move(bytes);
    }

private:
    void writeHeaders() {
        vorbis_comment comment;
        vorbis_comment_init(&comment);
        ogg_packet headers[3];
        vorbis_analysis_headerout(&dsp, &comment, &headers[0], &headers[1], &headers[2]);
        for (ogg_packet& header : headers) ogg_stream_packetin(&stream, &header);
        vorbis_comment_clear(&comment);
        takePages(ogg_stream_flush);
    }

    void encodeBlocks() {
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet)) ogg_stream_packetin(&stream, &packet);
            takePages(ogg_stream_pageout);
        }
    }

    void takePages(int (*nextPage)(ogg_stream_state*, ogg_page*)) {
        for (ogg_page page; nextPage(&stream, &page);) {
            bytes.append(page.header, page.header + page.header_len);
            bytes.append(page.body, page.body + page.body_len);
        }
    }

    vorbis_info info;
    vorbis_dsp_state dsp;
    vorbis_block block;
    ogg_stream_state stream;
    std::string bytes;
};

}  // namespace

std::string encodeVorbis(const Recording& recording) {
    Encoder encoder(static_cast<int>(recording.size()));
    const std::size_t frames = recording.front().size();
    for (std::size_t start = 0; start < frames; start += blockFrames) {
        encoder.write(recording, start, static_cast<int>(std::min(blockFrames, frames - start)));
    }
    return encoder.finish();
}

}  // namespace cw::pack
