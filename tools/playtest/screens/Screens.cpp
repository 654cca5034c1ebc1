/*
 * Gathers the screens of all the galleries into one list, and finds and opens them by name. The
 * list is built anew for each request, from fixed entries followed by those that depend on the
 * catalogue's data. Building it opens nothing, as an entry just holds the function that will.
 */
#include "playtest/screens/Screens.h"

#include "game/Game.h"
#include "playtest/screens/MediaGallery.h"
#include "playtest/screens/MenuScreens.h"
#include "playtest/screens/PeopleGallery.h"
#include "playtest/screens/RewardScreens.h"
#include "playtest/screens/RoomScreens.h"
#include "playtest/screens/StoryGallery.h"
#include "playtest/screens/TextGallery.h"
#include "playtest/screens/WidgetGallery.h"

namespace cw::playtest {

std::vector<Screen> allScreens(Game& catalogue) {
    std::vector<Screen> screens{
        {"start", [](Game& game) { game.start(); }},
        {"people", openPeopleGallery},
        {"cast", openCastGallery},
        {"poses", openPoseGallery},
        {"faces", openFaceGallery},
        {"walk", openWalkGallery},
        {"media", openMediaGallery},
        {"text", openTextGallery},
        {"widgets", openWidgetGallery},
        {"story", openStoryGallery},
        {"balloons", openBalloonGallery},
        {"pages", openPageGallery},
        {"blueprints", openBlueprintGallery},
    };
    for (Screen& menu : menuScreens(catalogue)) screens.push_back(std::move(menu));
    for (Screen& reward : rewardScreens(catalogue)) screens.push_back(std::move(reward));
    for (Screen& room : roomScreens(catalogue)) screens.push_back(std::move(room));
    return screens;
}

std::vector<std::string> screenNames(Game& catalogue) {
    std::vector<std::string> names;
    for (const Screen& screen : allScreens(catalogue)) names.push_back(screen.name);
    return names;
}

// The game serves as its own catalogue here. An unknown name opens nothing and gives 0.
double openScreen(Game& game, const std::string& name) {
    double playsForMs = 0;
    for (const Screen& screen : allScreens(game)) {
        if (screen.name != name) continue;
        // The guard covers the opening alone; a fault while the list is built passes to the
        // caller. The time is read afterwards, outside the guard.
        game.log.guard([&] { screen.open(game); });
        playsForMs = screen.playsForMs;
    }
    return playsForMs;
}

}  // namespace cw::playtest
