#pragma once

#include <array>

#include "engine/nodes/GameNode.h"

namespace cw {

struct Image;

/// Shows a frame of an image, stretched over its box, or fills its box with its colour.
class Sprite : public GameNode {
public:
    enum class DrawMode { Image, Color };

    static void describe(ClassInfo<Sprite>& info);

    /// An empty id shows nothing.
    void setImage(std::string_view id);
    const std::string& imageId() const { return shownId; }
    const Image* image() const { return shownImage; }
    int frameCount() const;

    /// Counted from 0.
    int frame = 0;
    /// Above 0, the frames play in a loop at this many ms each.
    double frameTime = 0;
    DrawMode drawMode = DrawMode::Image;

protected:
    Vec2 contentSize() const override;
    void draw(Canvas& canvas) const override;
    bool paintsAt(Vec2 local) const override;
    bool isPlainFill() const override { return drawMode == DrawMode::Color; }
    void tick(double ms) override;

private:
    std::string shownId;
    const Image* shownImage = nullptr;
    double timeOnFrame = 0;
};

constexpr auto enumNames(Sprite::DrawMode) {
    return std::array{"image", "color"};
}

}  // namespace cw
