/*
 * Paints a stretchable frame from nine images set out as a three by three grid. `init` gathers the
 * images from the description and insists on nine, a count that `draw` relies on without checking
 * again. `draw` cuts the box along each axis with `cutLines` and gives each cell its image, so a
 * change of size or inset shows at the next draw.
 */
#include "engine/nodes/DialogPainterEx.h"

#include <algorithm>

#include "core/ClassInfo.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/resources/Image.h"
#include "engine/resources/Resources.h"

namespace cw {
namespace {

constexpr std::size_t sliceCount = 9;
constexpr std::size_t centerSlice = 4;

/// The four lines that cut a length into border, middle and border. Borders that do not fit shrink.
std::array<double, 4> cutLines(double start, double length, double firstBorder, double lastBorder) {
    // Borders of 20 and 20 in a length of 30 give a fit of 0.75, so both cuts fall at 15 and the
    // middle is empty.
    const double fit = std::min(1.0, length / (firstBorder + lastBorder));
    return {start, start + firstBorder * fit, start + length - lastBorder * fit, start + length};
}

}  // namespace

void DialogPainterEx::describe(ClassInfo<DialogPainterEx>& info) {
    info.field("section", &DialogPainterEx::section);
    info.field("centeralpha", &DialogPainterEx::centerAlpha);
    info.field("inset_left", &DialogPainterEx::insetLeft);
    info.field("inset_top", &DialogPainterEx::insetTop);
    info.field("inset_right", &DialogPainterEx::insetRight);
    info.field("inset_bottom", &DialogPainterEx::insetBottom);
}

void DialogPainterEx::init(const Table& desc) {
    for (const Value& item : (desc.has("images") ? desc["images"].table() : desc).list()) {
        const std::string& id = item.string();
        // Needs `section` to be set by now, which `GameNode::build` sees to: with "default", the
        // id "panel" becomes "panel:default".
        slices.push_back(&engine().resources().image(id.find(':') == std::string::npos ? id + ":" + section : id));
    }
    require(slices.size() == sliceCount, "A frame needs nine images");
    GameNode::init(desc);
}

void DialogPainterEx::draw(Canvas& canvas) const {
    const Rect box = localBounds();
    // The first image is the top left corner and the last the bottom right, so each sets the
    // default of two borders.
    const Vec2 firstCorner = slices.front()->size;
    const Vec2 lastCorner = slices.back()->size;
    const auto x = cutLines(box.x, box.width, insetLeft.value_or(firstCorner.x), insetRight.value_or(lastCorner.x));
    const auto y = cutLines(box.y, box.height, insetTop.value_or(firstCorner.y), insetBottom.value_or(lastCorner.y));
    for (std::size_t i = 0; i < sliceCount; ++i) {
        const std::size_t column = i % 3, row = i / 3;
        canvas.drawImage(*slices[i], 0, Rect::fromEdges(x[column], y[row], x[column + 1], y[row + 1]),
                         colors::white.withAlpha(i == centerSlice ? centerAlpha : 1));
    }
}

}  // namespace cw
