/*
 * Decodes a Theora video held in memory into RGBA pictures, by frame number. The constructor has
 * `Demuxer` split the whole Ogg file into packets, feeds the three header packets to libtheora in
 * order and then creates the decoder. Frames build on earlier ones, so `decode` asks `startFor`
 * where to begin, runs each packet from there to the wanted frame and converts the decoder's
 * planes to pixels. `nextFrame` records where the decoder stands between calls.
 */
#include "platform/VideoDecoder.h"

#include <theora/theoradec.h>

#include <algorithm>
#include <string>

#include "core/Fault.h"

namespace cw {
namespace {

constexpr std::string_view theoraSignature = "\x80theora";
constexpr std::string_view vorbisSignature = "\x01vorbis";
// Theora's identification, comment and setup headers come before the pictures, so frame 0 is
// packet 3.
constexpr int headerCount = 3;
constexpr unsigned maxSidePixels = 4096;

/// Takes the Theora packets out of an Ogg file.
class Demuxer {
public:
    explicit Demuxer(std::string_view bytes) {
        ogg_sync_init(&sync);
        const auto size = static_cast<long>(bytes.size());
        // Copies the file into libogg's buffer, so the caller's bytes are not needed once this
        // returns.
        std::ranges::copy(bytes, ogg_sync_buffer(&sync, size));
        ogg_sync_wrote(&sync, size);
    }
    Demuxer(const Demuxer&) = delete;
    ~Demuxer() {
        ogg_stream_clear(&video);
        ogg_sync_clear(&sync);
    }

    std::vector<std::string> readPackets() {
        std::vector<std::string> packets;
        // Runs to the page marked as the last of the video stream. A file that ends earlier fails
        // in the `require` below, even if every frame so far was whole.
        for (ogg_page page; !isVideoOpen || !ogg_stream_eos(&video);) {
            require(ogg_sync_pageout(&sync, &page) == 1, "it is damaged or cut short");
            if (ogg_page_bos(&page)) noteStream(page);
            // libogg refuses a page with another stream's serial number, which is how sound pages
            // are dropped.
            if (!isVideoOpen || ogg_stream_pagein(&video, &page) != 0) continue;
            // The condition's declaration is evaluated anew each time round.
            // NOLINTNEXTLINE(bugprone-infinite-loop)
            for (ogg_packet packet; const int result = ogg_stream_packetout(&video, &packet);) {
                // Zero ends the loop until another page comes; a negative result means a gap in
                // the stream.
                require(result == 1, "a part of it is missing");
                // Copied because the packet points into libogg's storage, which the next page may
                // overwrite.
                packets.emplace_back(packet.packet, packet.packet + packet.bytes);
            }
        }
        return packets;
    }

    bool foundSound = false;

private:
    void noteStream(const ogg_page& first) {
        const std::string_view body(reinterpret_cast<const char*>(first.body), first.body_len);
        foundSound |= body.starts_with(vorbisSignature);
        // The first Theora stream is the one taken; later ones are ignored.
        if (isVideoOpen || !body.starts_with(theoraSignature)) return;
        isVideoOpen = ogg_stream_init(&video, ogg_page_serialno(&first)) == 0;
    }

    ogg_sync_state sync{};
    ogg_stream_state video{};
    bool isVideoOpen = false;
};

// BT.601 at studio range, in 256ths.
Pixel toPixel(int luma, int blue, int red) {
    // The 128 rounds to nearest. With neutral colour, luma 16 gives 128, which shifts down to 0,
    // and luma 235 gives 65390, which shifts down to 255.
    const int y = 298 * (luma - 16) + 128, cb = blue - 128, cr = red - 128;
    const auto byte = [](int value) {
        // Clamps before narrowing, as strong colours overshoot at both ends and would wrap round
        // in a byte.
        return static_cast<std::uint8_t>(value < 0 ? 0 : value > 0xffff ? 255 : value >> 8);
    };
    return {byte(y + 409 * cr), byte(y - 100 * cb - 208 * cr), byte(y + 516 * cb), 255};
}

}  // namespace

struct VideoDecoder::Stream {
    Stream() {
        th_info_init(&info);
        th_comment_init(&comment);
    }
    Stream(const Stream&) = delete;
    ~Stream() {
        // These calls accept null, so a stream whose setup failed part way is cleaned up as well.
        th_decode_free(decoder);
        th_setup_free(setup);
        th_comment_clear(&comment);
        th_info_clear(&info);
    }

    // The result points into `packets` and owns nothing. The first packet must carry the
    // start-of-stream mark, or libtheora rejects the header.
    ogg_packet packet(int index) {
        std::string& bytes = packets[index];
        return {
            .packet = reinterpret_cast<unsigned char*>(bytes.data()), .bytes = std::ssize(bytes), .b_o_s = index == 0};
    }

    /// The first frame to decode on the way to `frame`: the next in line, or a key frame that is nearer.
    int startFor(int frame) {
        // Walks backwards. With `nextFrame` 10 and a request for 25, a key frame at 20 gives 20,
        // and none after 10 gives 10. Going back to 7 passes no 10, so it ends at a key frame or
        // at 0. The frame just shown is also decoded anew.
        for (; frame > 0 && frame != nextFrame; --frame) {
            ogg_packet candidate = packet(headerCount + frame);
            if (th_packet_iskeyframe(&candidate) == 1) break;
        }
        return frame;
    }

    Bitmap picture() const {
        th_ycbcr_buffer planes;
        th_decode_ycbcr_out(decoder, planes);
        // 1 where the colour planes have half the luma's size and 0 where they match, separately
        // for each direction.
        const int xShift = planes[1].width < planes[0].width, yShift = planes[1].height < planes[0].height;
        Bitmap bitmap(static_cast<int>(info.pic_width), static_cast<int>(info.pic_height));
        Pixel* target = bitmap.pixels.data();
        // The visible picture may be a window inside the coded frame, whose sides are padded to
        // multiples of 16.
        const int left = static_cast<int>(info.pic_x), top = static_cast<int>(info.pic_y);
        for (std::ptrdiff_t y = top; y < top + bitmap.height; ++y) {
            const unsigned char* luma = planes[0].data + y * planes[0].stride;
            // With a shift of 1, luma rows 4 and 5 share colour row 2.
            const unsigned char* blue = planes[1].data + (y >> yShift) * planes[1].stride;
            const unsigned char* red = planes[2].data + (y >> yShift) * planes[2].stride;
            for (int x = left; x < left + bitmap.width; ++x) {
                *target++ = toPixel(luma[x], blue[x >> xShift], red[x >> xShift]);
            }
        }
        return bitmap;
    }

    std::vector<std::string> packets;
    bool hasSound = false;
    th_info info;
    th_comment comment;
    th_setup_info* setup = nullptr;
    th_dec_ctx* decoder = nullptr;
    // The frame that can be decoded without going back to a key frame.
    int nextFrame = 0;
};

VideoDecoder::VideoDecoder(std::string_view fileBytes) : stream(std::make_unique<Stream>()) {
    Demuxer demuxer(fileBytes);
    stream->packets = demuxer.readPackets();
    stream->hasSound = demuxer.foundSound;
    // Also ensures that the three header packets read below exist.
    require(frameCount() > 0, "it has no frames");
    for (int i = 0; i < headerCount; ++i) {
        ogg_packet header = stream->packet(i);
        require(th_decode_headerin(&stream->info, &stream->comment, &stream->setup, &header) > 0,
                "a header is damaged");
    }
    // Checked before the decoder is allocated, because its buffers grow with the frame size that
    // the file claims.
    require(std::max(stream->info.frame_width, stream->info.frame_height) <= maxSidePixels, "it is too large");
    stream->decoder = th_decode_alloc(&stream->info, stream->setup);
    require(stream->decoder && width() > 0 && height() > 0, "its format is unknown");
}

VideoDecoder::~VideoDecoder() = default;

int VideoDecoder::width() const {
    return static_cast<int>(stream->info.pic_width);
}

int VideoDecoder::height() const {
    return static_cast<int>(stream->info.pic_height);
}

int VideoDecoder::frameCount() const {
    return static_cast<int>(stream->packets.size()) - headerCount;
}

double VideoDecoder::frameMs() const {
    // A rate of 30000/1001 gives about 33.37 ms.
    return 1000.0 * stream->info.fps_denominator / stream->info.fps_numerator;
}

bool VideoDecoder::hasSound() const {
    return stream->hasSound;
}

Bitmap VideoDecoder::decode(int frame) {
    // Out-of-range numbers show the nearest end: -1 gives the first frame. The constructor
    // guarantees at least one.
    frame = std::clamp(frame, 0, frameCount() - 1);
    for (int next = stream->startFor(frame); next <= frame; ++next) {
        // A packet that does not decode leaves the previous picture standing.
        const ogg_packet packet = stream->packet(headerCount + next);
        th_decode_packetin(stream->decoder, &packet, nullptr);
    }
    stream->nextFrame = frame + 1;
    return stream->picture();
}

}  // namespace cw
