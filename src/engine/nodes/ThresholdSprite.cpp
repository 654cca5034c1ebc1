/*
 * Reveals an image gradually, in the order given by the green channel of a mask. `draw` leaves the
 * two ends of `progress` to simpler paths; between them `loadCutout` caches the frame's pixels
 * with a threshold for each when the image, frame or mask changes, and `revealCutout` rebuilds the
 * alphas when `progress` changes. `loadCutout` must come first, since the other works from its
 * cache.
 */
#include "engine/nodes/ThresholdSprite.h"

#include "core/ClassInfo.h"
#include "core/Curves.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/resources/Image.h"
#include "engine/resources/Resources.h"
#include "platform/Window.h"

namespace cw {
namespace {

/// The edge of the revealed part fades over this many of the mask's 255 levels.
constexpr double edgeSoftness = 4;

/// The stored part of a frame as fractions of the whole image.
Rect storedShare(const Image& image, int frame) {
    const Rect& area = image.frames[frame].area;
    return {area.x / image.size.x, area.y / image.size.y, area.width / image.size.x, area.height / image.size.y};
}

int texelAt(double share, double start, double length, int texels) {
    // A share beyond the stored part takes the nearest edge texel.
    return static_cast<int>(math::clamp((share - start) / length * texels, 0, texels - 1));
}

}  // namespace

void ThresholdSprite::describe(ClassInfo<ThresholdSprite>& info) {
    info.field("thresholdMask", &ThresholdSprite::thresholdMask);
    info.field("progress", &ThresholdSprite::progress);
}

void ThresholdSprite::draw(Canvas& canvas) const {
    if (progress <= 0 || !image()) return;
    if (progress >= 1 || thresholdMask.empty()) return Sprite::draw(canvas);

    if (cutout.image != image() || cutout.frame != frame % frameCount() || cutout.mask != thresholdMask) loadCutout();
    // A mask without pixels leaves no thresholds, and the sprite stays hidden until `progress`
    // reaches 1.
    if (cutout.thresholds.empty()) return;
    if (cutout.progress != progress) revealCutout();

    const Rect box = localBounds();
    const Rect share = storedShare(*image(), cutout.frame);
    canvas.drawTexture(*cutout.texture, {0, 0, 1, 1},
                       {box.x + share.x * box.width, box.y + share.y * box.height, share.width * box.width,
                        share.height * box.height});
}

void ThresholdSprite::loadCutout() const {
    Resources& resources = engine().resources();
    const int shownFrame = frame % frameCount();
    // The members not given here return to their defaults: a `progress` of -1 forces a reveal
    // before the texture is next drawn, and dropping the texture lets the new one have another
    // size.
    cutout = {image(), shownFrame, thresholdMask, resources.pixels(*image(), shownFrame)};

    const Image& maskImage = resources.image(thresholdMask);
    const Bitmap mask = resources.pixels(maskImage, 0);
    if (mask.pixels.empty()) return;
    const Rect from = storedShare(*image(), shownFrame);
    const Rect to = storedShare(maskImage, 0);
    for (int y = 0; y < cutout.whole.height; ++y) {
        const int maskY = texelAt(from.y + from.height * (y + 0.5) / cutout.whole.height, to.y, to.height, mask.height);
        for (int x = 0; x < cutout.whole.width; ++x) {
            const int maskX = texelAt(from.x + from.width * (x + 0.5) / cutout.whole.width, to.x, to.width, mask.width);
            cutout.thresholds.push_back(mask.at(maskX, maskY).g);
        }
    }
}

void ThresholdSprite::revealCutout() const {
    // Starts from the full pixels each time, so that `progress` can also fall.
    Bitmap shown = cutout.whole;
    // The extra 4 levels let white pixels finish at 1. At 0.5 the level is 129.5: a threshold of
    // 125 is fully shown, 127 has opacity 0.625 and 130 is hidden.
    const double level = progress * (255 + edgeSoftness);
    for (std::size_t i = 0; i < shown.pixels.size(); ++i) {
        const double opacity = math::clamp((level - cutout.thresholds[i]) / edgeSoftness, 0, 1);
        shown.pixels[i].a = static_cast<std::uint8_t>(shown.pixels[i].a * opacity);
    }
    if (cutout.texture) {
        cutout.texture->update(shown);
    } else {
        cutout.texture = engine().window().createTexture(shown);
    }
    cutout.progress = progress;
}

}  // namespace cw
