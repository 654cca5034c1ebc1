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

void Sprite::tick(double ms) {
    if (frameTime <= 0 || frameCount() < 2) return;
    timeOnFrame += ms;
    const int passed = static_cast<int>(timeOnFrame / frameTime);
    timeOnFrame -= passed * frameTime;
    frame = (frame + passed) % frameCount();
}

}  // namespace cw
