#include "game/screens/EndTeaser.h"

#include "engine/Engine.h"
#include "engine/services/Services.h"

namespace cw {

void EndTeaser::layout() {
    constexpr Vec2 lineOffset{0, 400};
    const Vec2 screen = engine().unitSize();
    setSize(screen);
    child("l_1").position = screen / 2 - lineOffset;
    child("like").position = screen / 2;
    child("l_2").position = screen / 2 + lineOffset;
}

bool EndTeaser::handleCommand(std::string_view command, GameNode&) {
    if (command != "like") return false;
    engine().services().links.openInBrowser("facebookLikeURL", "like", "vq2");
    return true;
}

}  // namespace cw
