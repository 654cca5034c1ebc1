/*
 * Shows one frame of an image or a plain filled box, and answers whether a point hits something
 * visible. `setImage` looks the id up once and keeps a pointer, which sizing, drawing and hit
 * tests share, and `tick` advances `frame` when `frameTime` is above 0.
 */
#include "engine/nodes/Sprite.h"

#include "core/ClassInfo.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/resources/Image.h"
#include "engine/resources/Resources.h"

namespace cw {

void Sprite::describe(ClassInfo<Sprite>& info) {
    info.property("image", &Sprite::imageId, &Sprite::setImage);
    info.field("frame", &Sprite::frame);
    info.field("frameTime", &Sprite::frameTime);
    info.field("draw", &Sprite::drawMode);
    info.property("frameCount", &Sprite::frameCount);
}

void Sprite::setImage(std::string_view id) {
    if (id == shownId) return;
    shownId = id;
    shownImage = id.empty() ? nullptr : &engine().resources().image(shownId);
}

int Sprite::frameCount() const {
    return shownImage ? static_cast<int>(shownImage->frames.size()) : 0;
}

Vec2 Sprite::contentSize() const {
    return shownImage ? shownImage->size : Vec2();
}

void Sprite::draw(Canvas& canvas) const {
    if (drawMode == DrawMode::Color) {
        canvas.fill(localBounds(), colors::white);
    } else if (shownImage) {
        canvas.drawImage(*shownImage, frame, localBounds());
    }
}

bool Sprite::paintsAt(Vec2 local) const {
    const Rect box = localBounds();
    if (drawMode == DrawMode::Color) return box.contains(local);
    if (!shownImage || box.width <= 0 || box.height <= 0) return false;
    // The image is stretched over the box, and only its stored part has pixels.
    const Vec2 inImage{(local.x - box.x) / box.width * shownImage->size.x,
                       (local.y - box.y) / box.height * shownImage->size.y};
    const ImageFrame& stored = shownImage->frame(frame);
    if (!stored.source || !stored.area.contains(inImage)) return false;
    // From image units to a share of the stored part, then to its place in the source: with the
    // part at x 20 and 40 wide, 25 becomes 0.125.
    const Vec2 share{(inImage.x - stored.area.x) / stored.area.width, (inImage.y - stored.area.y) / stored.area.height};
    return stored.source->isOpaqueAt(
        {stored.uv.x + share.x * stored.uv.width, stored.uv.y + share.y * stored.uv.height});
}

void Sprite::tick(double ms) {
    // Fewer than two frames includes having no image, where the remainder by 0 below would be
    // undefined.
    if (frameTime <= 0 || frameCount() < 2) return;
    timeOnFrame += ms;
    // A long tick can pass several frames: 250 ms at 100 each moves on by 2 and keeps 50.
    const int passed = static_cast<int>(timeOnFrame / frameTime);
    timeOnFrame -= passed * frameTime;
    frame = (frame + passed) % frameCount();
}

}  // namespace cw
