/*
 * Encodes pictures as a Theora stream and gives it as timed Ogg pages. The headers are written
 * first, then the frames in order, with the last one marked. Each picture is padded to whole
 * blocks and converted to Y, Cb and Cr, and each packet that the encoder yields is put into pages
 * at once. The pages' times let `interleave` place them among those of a sound track.
 */
#include "pack/movies/TheoraEncoder.h"

#include <theora/theoraenc.h>

#include <algorithm>
#include <memory>

#include "core/Fault.h"

namespace cw::pack {
namespace {

// Theora takes only frame sizes that are multiples of 16.
constexpr int blockSide = 16;
/// Out of 63. Flat colours and outlines show every loss.
constexpr int quality = 58;
// Ogg tells the streams of a file apart by this number, so a sound track joined to the video must
// have another. Being fixed, it does not vary the output from run to run.
constexpr int serialNumber = 0x6d6f7669;

// Rounds up: 520 becomes 528, and 512 stays as it is.
int wholeBlocks(int pixels) {
    return (pixels + blockSide - 1) / blockSide * blockSide;
}

th_enc_ctx* openEncoder(const VideoFormat& format) {
    th_info info;
    th_info_init(&info);
    // The picture size tells players what to show; the frame size includes the padding.
    info.pic_width = format.width;
    info.pic_height = format.height;
    info.frame_width = wholeBlocks(format.width);
    info.frame_height = wholeBlocks(format.height);
    info.fps_numerator = format.framesPerSecond;
    info.fps_denominator = 1;
    // Colour at full resolution, or thin coloured lines would smear.
    info.pixel_fmt = TH_PF_444;
    info.quality = quality;
    th_enc_ctx* encoder = th_encode_alloc(&info);
    require(encoder, "Theora cannot encode a movie of this size and rate");
    return encoder;
}

/// The picture's Y, Cb and Cr planes one after the other: BT.601 at studio range, padded to whole blocks.
std::vector<unsigned char> toPlanes(const Bitmap& picture, int width, int height) {
    const std::size_t planeSize = static_cast<std::size_t>(width) * height;
    std::vector<unsigned char> planes(3 * planeSize);
    std::size_t i = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x, ++i) {
            // Past the right and bottom edges the last pixel is repeated, so the padding adds no
            // sharp edge that would cost bits and blur the picture's rim.
            const auto [r, g, b, a] = picture.at(std::min(x, picture.width - 1), std::min(y, picture.height - 1));
            // The weights are in 256ths and the 128 rounds. White gives 16 + 219 = 235 and black
            // gives 16. In the other two planes the weights add up to 0, so any grey gives 128.
            planes[i] = 16 + ((66 * r + 129 * g + 25 * b + 128) >> 8);
            planes[planeSize + i] = 128 + ((-38 * r - 74 * g + 112 * b + 128) >> 8);
            planes[2 * planeSize + i] = 128 + ((112 * r - 94 * g - 18 * b + 128) >> 8);
        }
    }
    return planes;
}

class Encoder {
public:
    explicit Encoder(const VideoFormat& format) : context(openEncoder(format)) {
        ogg_stream_init(&stream, serialNumber);
    }
    // A copy would free the same encoder and stream a second time.
    Encoder(const Encoder&) = delete;
    ~Encoder() {
        ogg_stream_clear(&stream);
        th_encode_free(context);
    }

    void writeHeaders() {
        th_comment comment;
        th_comment_init(&comment);
        // The time of 0 is what makes `OggPage` treat these pages as headers.
        for (ogg_packet packet; th_encode_flushheader(context, &comment, &packet) > 0;) writePacket(packet, 0);
        th_comment_clear(&comment);
    }

    // The picture must have the size given in the format, since the encoder refuses planes of any
    // other frame size.
    void writeFrame(const Bitmap& picture, double endSeconds, bool isLast) {
        const int width = wholeBlocks(picture.width), height = wholeBlocks(picture.height);
        std::vector<unsigned char> bytes = toPlanes(picture, width, height);
        th_ycbcr_buffer planes;
        // Without subsampling the three planes are equally large, so each starts a third of the
        // buffer further on.
        for (std::size_t i = 0; i < 3; ++i) planes[i] = {width, height, width, &bytes[i * bytes.size() / 3]};
        require(th_encode_ycbcr_in(context, planes) == 0, "Theora refused a frame");
        for (ogg_packet packet; th_encode_packetout(context, isLast, &packet) > 0;) writePacket(packet, endSeconds);
    }

    std::vector<OggPage> pages;

private:
    void writePacket(ogg_packet& packet, double endSeconds) {
        ogg_stream_packetin(&stream, &packet);
        // Flushing after each packet keeps frames from sharing a page, so each page has the exact
        // end time of its frame. A large packet may fill several pages, all with the same time.
        for (ogg_page page; ogg_stream_flush(&stream, &page);) pages.emplace_back(page, endSeconds);
    }

    th_enc_ctx* context;
    ogg_stream_state stream;
};

}  // namespace

std::vector<OggPage> encodeTheora(const VideoFormat& format, const std::function<Bitmap(int)>& pictureOf) {
    Encoder encoder(format);
    encoder.writeHeaders();
    for (int frame = 0; frame < format.frameCount; ++frame) {
        // The end time is used, not the start: at 25 frames a second the first frame has 0.04. A
        // time of 0 would class its pages as headers.
        encoder.writeFrame(pictureOf(frame), (frame + 1.0) / format.framesPerSecond, frame + 1 == format.frameCount);
    }
    return std::move(encoder.pages);
}

}  // namespace cw::pack
