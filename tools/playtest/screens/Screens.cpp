#include "playtest/screens/Screens.h"

#include "game/Game.h"
#include "playtest/screens/MediaGallery.h"
#include "playtest/screens/PeopleGallery.h"
#include "playtest/screens/TextGallery.h"
#include "playtest/screens/WidgetGallery.h"

namespace cw::playtest {

std::vector<Screen> allScreens() {
    return {
        {"start", [](Game& game) { game.start(); }},
        {"people", openPeopleGallery},
        {"poses", openPoseGallery},
        {"faces", openFaceGallery},
        {"walk", openWalkGallery},
        {"media", openMediaGallery},
        {"text", openTextGallery},
        {"widgets", openWidgetGallery},
    };
}

std::vector<std::string> screenNames() {
    std::vector<std::string> names;
    for (const Screen& screen : allScreens()) names.push_back(screen.name);
    return names;
}

void openScreen(Game& game, const std::string& name) {
    for (const Screen& screen : allScreens()) {
        if (screen.name == name) game.log.guard([&] { screen.open(game); });
    }
}

}  // namespace cw::playtest
