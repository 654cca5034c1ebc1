/*
 * Turns rectangles, quads and image frames into triangles in a draw list. A shape passes through
 * `addQuad`, which carries its corners to window pixels with the current transform, then through
 * `cutPolygon` once for each clip edge, and last through `emitPolygon`. The shape in work lives in
 * the member `polygon`, with `scratch` as its second buffer, so these steps must keep their order.
 * Clip edges are stored in window pixels when `clip` is called; a later change of the transform
 * does not move them.
 */
#include "engine/Canvas.h"

#include <algorithm>
#include <cmath>

#include "core/Curves.h"
#include "engine/resources/Image.h"

namespace cw {
namespace {

// Neighbours in the array are neighbours round the rectangle. `clip` needs that to walk the edges,
// and `addQuad` pairs position and texture corners by index.
std::array<Vec2, 4> cornersOf(const Rect& area) {
    return {{{area.x, area.y}, {area.right(), area.y}, {area.right(), area.bottom()}, {area.x, area.bottom()}}};
}

// Clamping comes first because the cast would wrap values above 255. 0.5 gives 127.5, which rounds
// to 128.
std::uint8_t toByte(double fraction) {
    return static_cast<std::uint8_t>(std::lround(math::clamp(fraction, 0, 1) * 255));
}

// Where the drawing ends short of the image's edge, the quad goes on into the clear border. Filtering then fades the
// outline out, which the quad's own edge would cut into steps as soon as it is turned.
ImageFrame withSoftEdges(ImageFrame frame, Vec2 imageSize) {
    // Without a texel count there is nothing to measure by, and the divisions below would be by
    // zero.
    if (frame.texels == Vec2()) return frame;
    const Rect area = frame.area;
    // Half a texel is measured in the units of the given part: 100 wide with 50 texels gives 1 on
    // a side. Which sides grow is decided by the original `area` for both calls, so position and
    // texture rectangles widen together and the picture does not shift.
    const auto widened = [&](const Rect& part) {
        const Vec2 halfTexel{part.width / frame.texels.x / 2, part.height / frame.texels.y / 2};
        return Rect::fromEdges(part.x - (area.x > 0 ? halfTexel.x : 0), part.y - (area.y > 0 ? halfTexel.y : 0),
                               part.right() + (area.right() < imageSize.x ? halfTexel.x : 0),
                               part.bottom() + (area.bottom() < imageSize.y ? halfTexel.y : 0));
    };
    frame.area = widened(area);
    frame.uv = widened(frame.uv);
    return frame;
}

}  // namespace

void Canvas::clip(const Rect& area) {
    const double handedness = state.transform.determinant();
    if (area.width <= 0 || area.height <= 0 || handedness == 0) {
        // With a zero normal the depth of any point is 0 - 1 = -1, so this edge cuts everything
        // away.
        clipEdges.push_back({.offset = 1});
        return;
    }
    const auto corners = cornersOf(area);
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec2 from = state.transform.apply(corners[i]);
        const Vec2 along = state.transform.apply(corners[(i + 1) % corners.size()]) - from;
        // A quarter turn of the side points into the shape: the top side (w, 0) becomes (0, w),
        // towards greater y. A mirroring transform reverses the way round, which the sign of the
        // determinant undoes. The normal is not of unit length; `cutPolygon` uses only the signs
        // and ratios of depths.
        const Vec2 inwards = Vec2{-along.y, along.x} * math::sign(handedness);
        clipEdges.push_back({inwards, dot(inwards, from)});
    }
}

// Moves the opacity from the tint to a group: at 0.5 the layers are drawn with alpha 1 and the
// group carries the 0.5. Inside an open group the opacity stays in the tint. Ids start at 1, since
// 0 stands for no group.
void Canvas::fadeAsOne() {
    const bool isFading = state.tint.a > 0 && state.tint.a < 1;
    if (!isFading || state.group.id != 0 || state.blend != Blend::Normal) return;
    state.group = {++groupCount, state.tint.a};
    state.tint.a = 1;
}

// The longer axis counts, so a stretch of 2 by 3 gives 3.
double Canvas::pixelScale() const {
    return std::max(math::magnitude(state.transform.xAxis), math::magnitude(state.transform.yAxis));
}

void Canvas::fill(const Rect& area, const Color& color) {
    fillQuad(cornersOf(area), color);
}

void Canvas::fillQuad(const std::array<Vec2, 4>& corners, const Color& color) {
    addQuad(nullptr, corners, {}, color);
}

void Canvas::drawTexture(const Texture& texture, const Rect& uv, const Rect& area, const Color& color) {
    addQuad(&texture, cornersOf(area), uv, color);
}

void Canvas::drawImage(const Image& image, int frame, const Rect& area, const Color& color) {
    const ImageFrame shown = withSoftEdges(image.frame(frame), image.size);
    if (!shown.source || shown.area.width <= 0) return;
    // `shown.area` is measured in the whole image. If 200 units are drawn 100 wide, the stretch is
    // 0.5, and a stored part at x 40 with width 60 lands at 20 with width 30.
    const Vec2 stretch{area.width / image.size.x, area.height / image.size.y};
    const Rect stored{area.x + shown.area.x * stretch.x, area.y + shown.area.y * stretch.y,
                      shown.area.width * stretch.x, shown.area.height * stretch.y};
    drawTexture(shown.source->texture(), shown.uv, stored, color);
}

void Canvas::addQuad(const Texture* texture, const std::array<Vec2, 4>& corners, const Rect& uv, const Color& color) {
    const auto uvCorners = cornersOf(uv);
    polygon.resize(corners.size());
    for (std::size_t i = 0; i < corners.size(); ++i) polygon[i] = {state.transform.apply(corners[i]), uvCorners[i]};
    for (const Edge& edge : clipEdges) cutPolygon(edge);
    if (polygon.size() >= 3) emitPolygon(texture, color * state.tint);
}

// Walks round the polygon, keeping the corners inside the edge and adding a point where a side
// crosses it. An empty polygon passes the first test and stays empty.
void Canvas::cutPolygon(const Edge& edge) {
    const auto depth = [&edge](const Corner& corner) { return dot(edge.normal, corner.position) - edge.offset; };
    if (std::ranges::all_of(polygon, [&](const Corner& corner) { return depth(corner) >= 0; })) return;

    scratch.clear();
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Corner& from = polygon[i];
        const Corner& to = polygon[(i + 1) % polygon.size()];
        if (depth(from) >= 0) scratch.push_back(from);
        if ((depth(from) >= 0) != (depth(to) >= 0)) {
            // Depths 3 and -1 give f = 0.75. The two lie on different sides, so they differ and
            // the division is defined. The texture position is blended by the same f, which keeps
            // the picture in place.
            const double f = math::inv_lerp(0, depth(from), depth(to));
            scratch.push_back({math::lerp(f, from.position, to.position), math::lerp(f, from.uv, to.uv)});
        }
    }
    polygon.swap(scratch);
}

void Canvas::emitPolygon(const Texture* texture, const Color& color) {
    const Pixel pixel{toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a)};
    if (pixel.a == 0) return;
    const DrawList::Batch* last = list.batches.empty() ? nullptr : &list.batches.back();
    // Only the last batch is compared, because joining an earlier one would change the drawing
    // order.
    if (!last || last->texture != texture || last->blend != state.blend || last->group.id != state.group.id) {
        list.batches.push_back({texture, state.blend, static_cast<int>(list.indices.size()), 0, state.group});
    }

    const int first = static_cast<int>(list.vertices.size());
    for (const Corner& corner : polygon) {
        list.vertices.push_back({static_cast<float>(corner.position.x), static_cast<float>(corner.position.y), pixel,
                                 static_cast<float>(math::clamp(corner.uv.x, 0, 1)),
                                 static_cast<float>(math::clamp(corner.uv.y, 0, 1))});
    }
    // A fan from corner 0: five corners give (0,1,2), (0,2,3) and (0,3,4). It fits because a
    // convex shape stays convex when cut by straight edges.
    for (int i = 2; i < static_cast<int>(polygon.size()); ++i) {
        for (const int corner : {0, i - 1, i}) list.indices.push_back(first + corner);
        list.batches.back().indexCount += 3;
    }
}

}  // namespace cw
