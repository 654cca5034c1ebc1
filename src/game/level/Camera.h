#pragma once

#include <map>
#include <string>

#include "engine/nodes/GameNode.h"

namespace cw {

/// Shows an area of the room by placing and scaling the level: the area fills the screen's height and is centred.
class Camera {
public:
    static constexpr Rect wholeRoom{0, 0, 2048, 1536};

    explicit Camera(GameNode& level) : room(level) {}

    /// "area0" is `wholeRoom` unless the layout says otherwise; any other unknown name is a `Fault`.
    Rect area(const std::string& name) const;
    const Rect& view() const { return shown; }
    void show(const Rect& area);
    /// What the screen shows, in room units; wider than the view on a wide screen.
    Rect visibleRect() const;

    std::map<std::string, Rect> areas;

private:
    GameNode& room;
    Rect shown = wholeRoom;
};

}  // namespace cw
