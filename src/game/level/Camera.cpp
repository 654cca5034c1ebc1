/*
 * Turns an area of the room into the level's scale and position, and the area last shown back into
 * what the screen covers.
 */
#include "game/level/Camera.h"

#include "engine/Engine.h"

namespace cw {

Rect Camera::area(const std::string& name) const {
    if (const auto found = areas.find(name); found != areas.end()) return found->second;
    require(name == "area0", "The room has no area '" + name + "'");
    return wholeRoom;
}

void Camera::show(const Rect& area) {
    shown = area;
    const Vec2 screen = room.engine().unitSize();
    const double zoom = screen.y / shown.height;
    room.setScale(zoom);
    // A room point p lands at position + p * zoom, which puts the area's centre at the screen's.
    room.position = screen / 2 - shown.center() * zoom;
}

Rect Camera::visibleRect() const {
    const Vec2 screen = room.engine().unitSize();
    // A view 1536 high on a 16:9 screen is about 2731 wide.
    const double width = shown.height * screen.x / screen.y;
    return {shown.center().x - width / 2, shown.y, width, shown.height};
}

}  // namespace cw
