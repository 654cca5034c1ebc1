/*
 * Draws any frame of a storyboard from its time alone, so frames can be asked for in any order.
 * The constructor walks the layers of all shots and renders each image once, as a cel at the
 * highest resolution that it will need. `shoot` finds the shot for the frame, draws its tree of
 * layers from those cels, and darkens the result for the fades. Cels are found by the address of
 * their layer, so the storyboard's layers must stay where they are while the camera is in use.
 */
#include "pack/movies/Camera.h"

#include <algorithm>

#include "pack/art/Svg.h"

namespace cw::pack {
namespace {

// The lower of two ramps. With a duration of 4000 and fades of 500 in and 1000 out, 250 ms gives
// 0.5 and 3750 ms gives 0.25. A fade of 0 counts as full brightness, which also avoids dividing by
// it.
double brightnessAt(const Shot& shot, double ms) {
    const double rising = shot.fadeIn > 0 ? ms / shot.fadeIn : 1;
    const double falling = shot.fadeOut > 0 ? (shot.duration - ms) / shot.fadeOut : 1;
    return std::clamp(std::min(rising, falling), 0.0, 1.0);
}

}  // namespace

Camera::Camera(const Storyboard& storyboard, const Drawings& drawings) : board(storyboard) {
    // The stage may be stretched unevenly; the larger factor keeps images sharp along both axes.
    const double pixelsPerUnit = std::max(board.width / board.stage.x, board.height / board.stage.y);
    for (const Shot& shot : board.shots) prepare(shot.layers, drawings, pixelsPerUnit);
}

Bitmap Camera::shoot(int frame) const {
    double ms = frame * 1000.0 / board.framesPerSecond;
    const Shot* shot = &board.shots.front();
    // A time right on a boundary belongs to the next shot, and a time past the end stays in the
    // last one.
    for (; ms >= shot->duration && shot != &board.shots.back(); ++shot) ms -= shot->duration;

    const Surface picture(board.width, board.height);
    cairo_t* pen = picture.pen();
    cairo_paint(pen);
    cairo_scale(pen, board.width / board.stage.x, board.height / board.stage.y);
    drawLayers(pen, shot->layers, ms, 1);
    cairo_paint_with_alpha(pen, 1 - brightnessAt(*shot, ms));
    return picture.toBitmap();
}

void Camera::prepare(const std::vector<ShotLayer>& layers, const Drawings& drawings, double pixelsPerUnit) {
    for (const ShotLayer& layer : layers) {
        // Peaks multiply down the groups: a peak of 2 inside a group with a peak of 3 needs 6
        // times the resolution.
        const double density = pixelsPerUnit * layer.scale.peak();
        if (density <= 0) continue;
        prepare(layer.layers, drawings, density);
        if (layer.image.empty()) continue;
        const std::string& svg = drawings.at(layer.image);
        cels.emplace(&layer, Cel{renderFrames(svg, density), sizeOf(svg), density});
    }
}

void Camera::drawLayers(cairo_t* pen, const std::vector<ShotLayer>& layers, double ms, double alpha) const {
    for (const ShotLayer& layer : layers) {
        const double opacity = alpha * layer.alpha.at(ms), scale = layer.scale.at(ms);
        // Besides saving work, this keeps a scale of 0 from reaching cairo, which would put the
        // pen into an error state.
        if (opacity <= 0 || scale <= 0) continue;
        cairo_save(pen);
        cairo_translate(pen, layer.x.at(ms), layer.y.at(ms));
        cairo_rotate(pen, layer.rotation.at(ms));
        cairo_scale(pen, scale, scale);
        if (!layer.image.empty()) drawImage(pen, layer, ms, opacity);
        // Sublayers come after the image, so they lie on top of it, and they inherit its position,
        // scale and opacity.
        drawLayers(pen, layer.layers, ms, opacity);
        cairo_restore(pen);
    }
}

void Camera::drawImage(cairo_t* pen, const ShotLayer& layer, double ms, double alpha) const {
    const Cel& cel = cels.at(&layer);
    // At 100 ms a frame, 250 ms gives frame 2, which wraps to 0 if the image has two.
    const std::size_t frame = layer.frameTime > 0 ? static_cast<std::size_t>(ms / layer.frameTime) : 0;
    cairo_save(pen);
    cairo_translate(pen, -cel.size.x / 2, -cel.size.y / 2);
    cairo_rectangle(pen, 0, 0, cel.size.x * layer.reveal.at(ms), cel.size.y);
    cairo_clip(pen);
    cairo_scale(pen, 1 / cel.pixelsPerUnit, 1 / cel.pixelsPerUnit);
    cairo_set_source_surface(pen, cel.frames[frame % cel.frames.size()].get(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(pen), CAIRO_FILTER_BILINEAR);
    // Without padding, filtering would blend the outermost pixels with clear ones; the clip keeps
    // the padding from showing outside.
    cairo_pattern_set_extend(cairo_get_source(pen), CAIRO_EXTEND_PAD);
    cairo_paint_with_alpha(pen, alpha);
    cairo_restore(pen);
}

}  // namespace cw::pack
