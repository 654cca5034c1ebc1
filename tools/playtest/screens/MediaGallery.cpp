/*
 * Lays out a looping movie and the banners on one gallery page, at fixed places in page units.
 */
#include "playtest/screens/MediaGallery.h"

#include "engine/nodes/Sprite.h"
#include "engine/video/TheoraVideo.h"
#include "playtest/screens/Gallery.h"

namespace cw::playtest {

void openMediaGallery(Game& game) {
    GameNode& page = openGalleryPage(game, {0.75, 0.9, 0.87});
    auto& teaser = page.add<TheoraVideo>({{"file", "video/vq3.ogv"}, {"autoSize", true}, {"loop", true}});
    teaser.position = {150, 200};
    // The width is stretched by 16/9 against the height, so a square frame shows as 16:9.
    teaser.scale = {1.3 * 16 / 9, 1.3};
    teaser.play();

    const auto show = [&](const std::string& image, double x, double y) {
        page.addSprite({{"image", image}, {"anchor", "center"}, {"x", x}, {"y", y}});
    };
    show("shift_closed:game", 570, 1050);
    show("day_ends:game", 570, 1050);
    // The three banners stand below each other, at y = 320, 770 and 1220.
    for (int stars = 1; stars <= 3; ++stars)
        show("star" + std::to_string(stars) + "_reached:game", 1540, 450 * stars - 130);
}

}  // namespace cw::playtest
