#pragma once

#include "engine/nodes/Sprite.h"
#include "platform/Bitmap.h"

namespace cw {

/// A sprite whose image starts out hidden and appears wherever it is painted. Give it its image before painting.
class PaintSurface : public Sprite {
public:
    /// Drags a round, soft-edged brush between two screen points. The radius is in the node's own units.
    void paint(Vec2 globalFrom, Vec2 globalTo, double radius);
    /// The share of the image's drawn pixels that has been painted, from 0 to 1.
    double coverage() const { return drawnPixels == 0 ? 0 : static_cast<double>(paintedPixels) / drawnPixels; }
    /// Whether the image has a drawn pixel at the screen point that is still to be painted.
    bool isBareAt(Vec2 global);

protected:
    void draw(Canvas& canvas) const override;

private:
    void loadPixels();
    /// From the screen to the pixels of the stored part of the image.
    Transform screenToPixels() const;
    void reveal(int x, int y, double opacity);

    Bitmap whole;
    Bitmap painted;
    int drawnPixels = 0;
    int paintedPixels = 0;
    mutable std::unique_ptr<Texture> texture;
    mutable bool isTextureStale = false;
};

}  // namespace cw
