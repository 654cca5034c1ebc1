/*
 * Plays a movie as a node: `tick` moves a clock, `draw` turns the clock into a frame number, and
 * the sound is left to the sound manager. A movie that fails to open leaves `decoder` null, and
 * the other methods then treat it as a movie without length.
 */
#include "engine/video/TheoraVideo.h"

#include "core/ClassInfo.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/sound/SoundManager.h"
#include "platform/Files.h"
#include "platform/VideoDecoder.h"
#include "platform/Window.h"

namespace cw {

void TheoraVideo::describe(ClassInfo<TheoraVideo>& info) {
    info.field("file", &TheoraVideo::file);
    info.field("autoSize", &TheoraVideo::autoSize);
    info.field("loop", &TheoraVideo::loop);
    info.field("customStream", &TheoraVideo::customStream);
}

TheoraVideo::TheoraVideo() = default;
// Defined here because deleting the decoder and the texture needs their full types, which the
// header only declares.
TheoraVideo::~TheoraVideo() = default;

void TheoraVideo::init(const Table& desc) {
    // Reads `file`, which must be filled in by now.
    open();
    GameNode::init(desc);
}

void TheoraVideo::play() {
    playing = true;
    elapsedMs = 0;
    if (decoder) startSound();
}

Vec2 TheoraVideo::contentSize() const {
    if (!autoSize) return {};
    // Layouts divide by the size, so a movie that failed to open has one too.
    if (!decoder) return {1, 1};
    return {static_cast<double>(decoder->width()), static_cast<double>(decoder->height())};
}

void TheoraVideo::draw(Canvas& canvas) const {
    if (!decoder) return;
    // At 40 ms a frame, 100 ms gives frame 2; the texture is left alone until that number changes.
    if (const int frame = static_cast<int>(elapsedMs / decoder->frameMs()); frame != frameInPicture) {
        const Bitmap pixels = decoder->decode(frame);
        if (picture) {
            picture->update(pixels);
        } else {
            picture = engine().window().createTexture(pixels);
        }
        frameInPicture = frame;
    }
    canvas.drawTexture(*picture, {0, 0, 1, 1}, localBounds());
}

void TheoraVideo::tick(double ms) {
    if (!playing) return;
    elapsedMs += ms;
    if (elapsedMs < durationMs()) return;
    if (loop && decoder) {
        // Keeps the overshoot: 10,016 ms into a movie of 10,000 ms goes on at 16.
        elapsedMs = std::fmod(elapsedMs, durationMs());
        startSound();
        return;
    }
    playing = false;
    engine().sound().stopStream(*this);
    // Nothing here may touch the node after this call, which may have removed it.
    if (onEndReached) onEndReached();
}

void TheoraVideo::open() {
    try {
        const std::optional<std::string> bytes = readFile(engine().options.dataDir + "/" + file);
        require(bytes.has_value(), "there is no such file");
        decoder = std::make_unique<VideoDecoder>(*bytes);
    } catch (const Fault& failure) {
        engine().log.fault("Cannot play the movie '" + file + "': " + failure.what());
    }
}

void TheoraVideo::startSound() {
    if (!customStream.empty()) {
        engine().sound().playStream(*this, customStream);
    } else if (decoder->hasSound()) {
        engine().sound().playMovieTrack(*this, file);
    }
}

double TheoraVideo::durationMs() const {
    return decoder ? decoder->frameCount() * decoder->frameMs() : 0;
}

}  // namespace cw
