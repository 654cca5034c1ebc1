/*
 * Finds the one or two pictures of a piece and draws them centred on the origin. A draw goes
 * through one layer for each picture, the coloured one first. A layer picks the frame and splits
 * it at the origin if the hem is to be shortened, and a strip then cuts it into upright bands for
 * the turn.
 */
#include "game/characters/rig/Cutout.h"

#include <algorithm>
#include <string>

#include "core/Curves.h"
#include "engine/Canvas.h"
#include "engine/resources/Resources.h"

namespace cw {

namespace {

/// People are drawn this much larger than they stand in a room, which keeps portraits sharp.
constexpr double artScale = 2.5;
/// The share of a turned piece's radius that moves as one.
constexpr double rigidMiddle = 0.3;

void drawStrip(Canvas& canvas, const Texture& texture, const Rect& uv, const Rect& area, const Color& color,
               Cutout::Turn turn) {
    if (turn.shift == 0) return canvas.drawTexture(texture, uv, area, color);

    // With a radius of 37 and a shift of 11, what lies within 11.1 of the axis moves by 11, a
    // point at 24.05 by 5.5, and whatever lies 37 or further out stays.
    const double middle = turn.radius * rigidMiddle;
    const auto moved = [&](double x) {
        return x + turn.shift * math::clamp(math::inv_lerp(std::abs(x), turn.radius, middle), 0, 1);
    };
    const auto u = [&](double x) { return uv.x + uv.width * (x - area.x) / area.width; };
    double left = area.x;
    // The edges ascend, and those outside the area are skipped. The texture is cut at the unmoved
    // places, and neighbouring bands share a moved edge, so no gap opens between them.
    for (const double edge : {-turn.radius, -middle, middle, turn.radius, area.right()}) {
        const double right = std::min(edge, area.right());
        if (right <= left) continue;
        canvas.drawTexture(texture, Rect::fromEdges(u(left), uv.y, u(right), uv.bottom()),
                           Rect::fromEdges(moved(left), area.y, moved(right), area.bottom()), color);
        left = right;
    }
}

void drawLayer(Canvas& canvas, const Image* image, std::size_t frameIndex, const Color& color, Cutout::Turn turn) {
    if (!image || frameIndex >= image->frames.size()) return;
    const ImageFrame& frame = image->frames[frameIndex];
    if (!frame.source || frame.area.width <= 0) return;

    // Measured from the middle of the whole picture, so a frame that fills only part of it still
    // sits in its place.
    const Vec2 corner = (frame.area.topLeft() - image->size / 2) / artScale;
    const Rect area{corner.x, corner.y, frame.area.width / artScale, frame.area.height / artScale};
    const Texture& texture = frame.source->texture();
    const Rect& uv = frame.uv;
    const bool hasShortenedHem = turn.hemShare < 1 && area.y < 0 && area.bottom() > 0;
    if (!hasShortenedHem) return drawStrip(canvas, texture, uv, area, color, turn);

    // The row of the texture that falls on the origin: with area.y at -30 and a height of 120, a
    // quarter of the way down.
    const double waist = uv.y - uv.height * area.y / area.height;
    drawStrip(canvas, texture, Rect::fromEdges(uv.x, uv.y, uv.right(), waist), {area.x, area.y, area.width, -area.y},
              color, turn);
    drawStrip(canvas, texture, Rect::fromEdges(uv.x, waist, uv.right(), uv.bottom()),
              {area.x, 0, area.width, area.bottom() * turn.hemShare}, color, turn);
}

}  // namespace

Cutout::Cutout(Resources& resources, std::string_view kind, std::string_view name) {
    if (name.empty()) return;
    const std::string stem = std::string(kind) + "#" + std::string(name);
    if (resources.hasImage(stem + "-dye:people")) dye = &resources.image(stem + "-dye:people");
    ink = &resources.image(stem + (dye ? "-ink:people" : ":people"));
}

void Cutout::draw(Canvas& canvas, const Color& color, Side side) const {
    drawTurned(canvas, color, side, {});
}

void Cutout::drawTurned(Canvas& canvas, const Color& color, Side side, Turn turn) const {
    const auto frame = static_cast<std::size_t>(side);
    drawLayer(canvas, dye, frame, color, turn);
    drawLayer(canvas, ink, frame, dye ? colors::white : color, turn);
}

}  // namespace cw
