/*
 * Hides a sprite's image and brings it back pixel by pixel under a brush. `loadPixels` fills two
 * bitmaps, the full image and a copy with its alpha at zero, and has to run before either is read.
 * `paint` maps the stroke into those pixels and lets `reveal` raise alphas in the copy and mark
 * the texture stale, which makes the next `draw` upload it.
 */
#include "engine/nodes/PaintSurface.h"

#include <algorithm>
#include <utility>

#include "core/Curves.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/resources/Image.h"
#include "engine/resources/Resources.h"
#include "platform/Window.h"

namespace cw {
namespace {

/// A pixel counts as drawn, or as painted, from this alpha up.
constexpr int solidAlpha = 128;
/// The outer share of the brush's radius, over which it fades.
constexpr double brushSoftness = 0.25;

}  // namespace

void PaintSurface::loadPixels() {
    if (!whole.pixels.empty()) return;
    require(image(), "There is no image to paint");
    painted = whole = engine().resources().pixels(*image(), 0);
    // Only the alpha is cleared; the colours stay, so `reveal` has nothing but the alpha to
    // restore.
    for (Pixel& pixel : painted.pixels) drawnPixels += std::exchange(pixel.a, 0) >= solidAlpha;
}

Transform PaintSurface::screenToPixels() const {
    const Rect box = localBounds();
    const Rect stored = image()->frames[0].area.moved(box.topLeft());
    // Read from the last factor to the first: screen to node, undo the flip, move the stored
    // part's corner to zero, scale to pixels.
    return Transform::scaling(whole.width / stored.width, whole.height / stored.height) *
           Transform::translation(-stored.topLeft()) *
           Transform::scalingAbout(box.center(), flipHorizontal ? -1 : 1, flipVertical ? -1 : 1) *
           globalTransform().inverse();
}

void PaintSurface::paint(Vec2 globalFrom, Vec2 globalTo, double radius) {
    loadPixels();
    const Transform toPixels = screenToPixels();
    const Vec2 from = toPixels.apply(globalFrom);
    const Vec2 to = toPixels.apply(globalTo);
    const Vec2 stroke = to - from;
    const double reach = radius * whole.width / image()->frames[0].area.width;

    const int left = static_cast<int>(math::clamp(std::min(from.x, to.x) - reach, 0, whole.width));
    const int right = static_cast<int>(math::clamp(std::max(from.x, to.x) + reach + 1, 0, whole.width));
    const int top = static_cast<int>(math::clamp(std::min(from.y, to.y) - reach, 0, whole.height));
    const int bottom = static_cast<int>(math::clamp(std::max(from.y, to.y) + reach + 1, 0, whole.height));
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            const Vec2 offset = Vec2{x + 0.5, y + 0.5} - from;
            const double along = math::clamp(math::inv_lerp(dot(offset, stroke), 0, dot(stroke, stroke)), 0, 1);
            // Full strength up to three quarters of the reach: with a reach of 40, a distance of
            // 30 gives 1, 35 gives 0.5 and 40 gives 0.
            reveal(x, y, (1 - math::distance(offset, stroke * along) / reach) / brushSoftness);
        }
    }
}

// An alpha only rises, so strokes that overlap count a pixel once. With a full alpha of 200,
// opacity 0.5 stores 100, below the solid mark; a later 0.75 stores 150 and adds the pixel to
// `paintedPixels`.
void PaintSurface::reveal(int x, int y, double opacity) {
    const auto wanted = static_cast<std::uint8_t>(whole.at(x, y).a * math::clamp(opacity, 0, 1));
    std::uint8_t& shown = painted.at(x, y).a;
    if (wanted <= shown) return;
    paintedPixels += shown < solidAlpha && wanted >= solidAlpha;
    shown = wanted;
    isTextureStale = true;
}

bool PaintSurface::isBareAt(Vec2 global) {
    loadPixels();
    const Vec2 at = screenToPixels().apply(global);
    // Tested before the cast, which would turn -0.5 into pixel 0.
    if (at.x < 0 || at.y < 0 || at.x >= whole.width || at.y >= whole.height) return false;
    const int x = static_cast<int>(at.x), y = static_cast<int>(at.y);
    return whole.at(x, y).a >= solidAlpha && painted.at(x, y).a < solidAlpha;
}

void PaintSurface::draw(Canvas& canvas) const {
    if (painted.pixels.empty()) return;
    if (!texture) texture = engine().window().createTexture(painted);
    if (std::exchange(isTextureStale, false)) texture->update(painted);
    canvas.drawTexture(*texture, {0, 0, 1, 1}, image()->frames[0].area.moved(localBounds().topLeft()));
}

}  // namespace cw
