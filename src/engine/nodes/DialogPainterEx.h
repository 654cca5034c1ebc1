#pragma once

#include "engine/nodes/GameNode.h"

namespace cw {

struct Image;

/// A nine-slice frame that fills its box: the corners keep their size, the edges and the centre stretch. Its
/// description lists the nine images, row by row, as its list part or as `images`.
class DialogPainterEx : public GameNode {
public:
    static void describe(ClassInfo<DialogPainterEx>& info);
    void init(const Table& desc) override;

protected:
    void draw(Canvas& canvas) const override;
    bool paintsAt(Vec2 local) const override { return localBounds().contains(local); }

private:
    /// Of the images whose ids name none.
    std::string section = "default";
    double centerAlpha = 1;
    /// The widths of the border; where absent, those of the corner images.
    std::optional<double> insetLeft;
    std::optional<double> insetTop;
    std::optional<double> insetRight;
    std::optional<double> insetBottom;
    std::vector<const Image*> slices;
};

}  // namespace cw
