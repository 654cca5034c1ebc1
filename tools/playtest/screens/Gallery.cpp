/*
 * Puts a backdrop as wide as the screen behind a centred page, and both follow each layout: on a
 * screen 2448 units wide the page starts at x = 200.
 */
#include "playtest/screens/Gallery.h"

#include "engine/scenes/SceneManager.h"
#include "game/Game.h"

namespace cw::playtest {

GameNode& openGalleryPage(Game& game, Color background) {
    constexpr double pageWidth = 2048;
    Scene& scene = game.scenes().showScene();
    Sprite& backdrop = scene.add<Sprite>({{"draw", "color"}});
    backdrop.color = background;
    GameNode& page = scene.add<GameNode>();
    page.handlers.layout = [&] {
        backdrop.setSize(game.unitSize());
        page.position.x = (game.getUnitWidth() - pageWidth) / 2;
    };
    page.layoutTree();
    return page;
}

}  // namespace cw::playtest
