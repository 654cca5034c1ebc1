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

void drawLayer(Canvas& canvas, const Image* image, std::size_t frameIndex, const Color& color, Cutout::Turn turn) {
    if (!image || frameIndex >= image->frames.size()) return;
    const ImageFrame& frame = image->frames[frameIndex];
    if (!frame.source || frame.area.width <= 0) return;

    const Vec2 corner = (frame.area.topLeft() - image->size / 2) / artScale;
    const Rect area{corner.x, corner.y, frame.area.width / artScale, frame.area.height / artScale};
    const Texture& texture = frame.source->texture();
    if (turn.shift == 0) return canvas.drawTexture(texture, frame.uv, area, color);

    const double middle = turn.radius * rigidMiddle;
    const auto moved = [&](double x) {
        return x + turn.shift * math::clamp(math::inv_lerp(std::abs(x), turn.radius, middle), 0, 1);
    };
    const auto u = [&](double x) { return frame.uv.x + frame.uv.width * (x - area.x) / area.width; };
    double left = area.x;
    for (const double edge : {-turn.radius, -middle, middle, turn.radius, area.right()}) {
        const double right = std::min(edge, area.right());
        if (right <= left) continue;
        canvas.drawTexture(texture, Rect::fromEdges(u(left), frame.uv.y, u(right), frame.uv.bottom()),
                           Rect::fromEdges(moved(left), area.y, moved(right), area.bottom()), color);
        left = right;
    }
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
