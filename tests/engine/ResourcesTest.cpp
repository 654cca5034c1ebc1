#include "engine/resources/Resources.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "engine/nodes/Sprite.h"
#include "engine/profile/Settings.h"
#include "engine/scenes/Scene.h"
#include "platform/Files.h"
#include "support/EngineTest.h"

namespace cw {
namespace {

using ResourcesTest = EngineTest;

TEST_F(ResourcesTest, FindsImagesInBothManifestsWithOrWithoutASection) {
    Resources& resources = engine.resources();
    EXPECT_EQ(&resources.image("button"), &resources.image("button:default"));
    EXPECT_EQ(resources.image("day_ends").size, (Vec2{612, 279}));
    EXPECT_FALSE(resources.hasImage("day_ends:default"));
    EXPECT_THAT(resources.imageIds(), testing::IsSupersetOf({"day_ends:game", "image_error:dev"}));
}

TEST_F(ResourcesTest, AMissingImageIsReportedOnceAndShowsTheStandIn) {
    for (int i = 0; i < 2; ++i) EXPECT_EQ(engine.resources().image("unicorn:ward").id, "image_missing:dev");
    EXPECT_EQ(engine.log.faults().size(), 1);
    expectFault("unicorn:ward");
}

TEST_F(ResourcesTest, GivesTheTexelsOfOneFrame) {
    const Image& image = engine.resources().image("image_error:dev");
    const Bitmap upright = engine.resources().pixels(image, 0);
    EXPECT_EQ(upright.width, 69);
    EXPECT_EQ(upright.at(0, 0).a, 0);
    EXPECT_EQ(upright.at(34, 34), (Pixel{255, 255, 255, 255}));
    EXPECT_NE(engine.resources().pixels(image, 1).pixels, upright.pixels);
    EXPECT_EQ(engine.resources().pixels(image, -4).pixels, upright.pixels);
}

TEST_F(ResourcesTest, TexturesLoadWhenDrawnAndGoWhenNoLongerDrawn) {
    Resources& resources = engine.resources();
    scene().addSprite("button:default");
    Sprite& banner = scene().addSprite("day_ends:game");
    run(100);
    EXPECT_EQ(resources.loadedTextureCount(), 0);

    const auto texturesAfterAScene = [&] {
        engine.buildFrame();
        resources.releaseUnused();
        return resources.loadedTextureCount();
    };
    EXPECT_EQ(texturesAfterAScene(), 2);
    banner.visible = false;
    EXPECT_EQ(texturesAfterAScene(), 1);
    banner.visible = true;
    resources.preload("dev");
    EXPECT_EQ(texturesAfterAScene(), 3);
}

TEST_F(ResourcesTest, ALetteredImageFollowsTheLanguageInPlace) {
    const Image& banner = engine.resources().image("day_ends:game");
    const TextureSource* english = banner.frame(0).source;
    engine.settings().setLanguage("de");
    EXPECT_EQ(&engine.resources().image("day_ends:game"), &banner);
    EXPECT_NE(banner.frame(0).source, english);
    engine.settings().setLanguage("en");
    EXPECT_EQ(banner.frame(0).source, english);
}

TEST_F(ResourcesTest, DamagedTexturesAreReportedAndTheGameGoesOn) {
    namespace fs = std::filesystem;
    const TemporaryFolder data, saves;
    fs::copy(engine.options.dataDir, data.path(), fs::copy_options::recursive);
    const std::string banner = data.path() + "/en/images/game_scene/day_ends.png";
    const std::string cutShort = readFile(banner)->substr(0, 200);
    fs::remove(banner);
    fs::remove(data.path() + "/textures/default/0.png");
    ASSERT_FALSE(writeFileAtomically(banner, cutShort));

    Engine damaged(platform, {.dataDir = data.path(), .saveDir = saves.path(), .language = "en"});
    EXPECT_EQ(damaged.resources().image("button:default").id, "image_error:dev");
    damaged.resources().image("day_ends:game").frame(0).source->texture();
    EXPECT_THAT(damaged.log.faults(),
                testing::ElementsAre(testing::HasSubstr("default/0.png"), testing::HasSubstr("day_ends.png")));
}

}  // namespace
}  // namespace cw
