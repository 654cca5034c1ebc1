/*
 * Checks how image ids lead to images, their texels and their textures, against the game's real
 * data. An image is looked up first and its texture loads later, on drawing, so the tests tell
 * apart faults and counts that belong to each of the two moments. One test reads the language
 * manifests directly and compares them with a written list, and the last one runs engines of its
 * own on a damaged copy of the data.
 */
#include "engine/resources/Resources.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <map>

#include "core/Convert.h"
#include "core/TableReader.h"
#include "engine/Modules.h"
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
    // An id without a section finds the very same object as the full id, not an equal copy.
    EXPECT_EQ(&resources.image("button"), &resources.image("button:default"));
    EXPECT_EQ(resources.image("day_ends").size, (Vec2{612, 279}));
    // Under a full id only the named section counts; the image exists, but in another one.
    EXPECT_FALSE(resources.hasImage("day_ends:default"));
    // One id from the language's manifest and one that is not in it, so both must have been read.
    EXPECT_THAT(resources.imageIds(), testing::IsSupersetOf({"day_ends:game", "image_error:dev"}));
}

TEST_F(ResourcesTest, AMissingImageIsReportedOnceAndShowsTheStandIn) {
    // Asked for twice, since a node may ask again and again; the log must hold one fault and both
    // calls must give an image that can be drawn.
    for (int i = 0; i < 2; ++i) EXPECT_EQ(engine.resources().image("unicorn:ward").id, "image_missing:dev");
    EXPECT_EQ(engine.log.faults().size(), 1);
    expectFault("unicorn:ward");
}

TEST_F(ResourcesTest, GivesTheTexelsOfOneFrame) {
    const Image& image = engine.resources().image("image_error:dev");
    const Bitmap upright = engine.resources().pixels(image, 0);
    EXPECT_EQ(upright.width, 69);
    // The corner is see-through and the middle, 34 of 0 to 68, is solid white, which shows that
    // the texels come with their alpha and in their places.
    EXPECT_EQ(upright.at(0, 0).a, 0);
    EXPECT_EQ(upright.at(34, 34), (Pixel{255, 255, 255, 255}));
    EXPECT_NE(engine.resources().pixels(image, 1).pixels, upright.pixels);
    // A frame number below zero is no fault; -4 gives the texels of frame 0.
    EXPECT_EQ(engine.resources().pixels(image, -4).pixels, upright.pixels);
}

TEST_F(ResourcesTest, TexturesLoadWhenDrawnAndGoWhenNoLongerDrawn) {
    Resources& resources = engine.resources();
    scene().addSprite("button:default");
    Sprite& banner = scene().addSprite("day_ends:game");
    // Time passing draws nothing, so no texture may have loaded yet.
    run(100);
    EXPECT_EQ(resources.loadedTextureCount(), 0);

    // Building the frame first marks which textures are in use; releasing then drops the others.
    // The other way round, textures the new frame needs could go.
    const auto texturesAfterAScene = [&] {
        engine.buildFrame();
        resources.releaseUnused();
        return resources.loadedTextureCount();
    };
    // The two sprites take their textures from different sources, so there are two; hiding the
    // banner leaves one.
    EXPECT_EQ(texturesAfterAScene(), 2);
    banner.visible = false;
    EXPECT_EQ(texturesAfterAScene(), 1);
    banner.visible = true;
    // No node shows an image of this section, yet its texture must outlast the release: two that
    // are drawn and one preloaded make three.
    resources.preload("dev");
    EXPECT_EQ(texturesAfterAScene(), 3);
}

TEST_F(ResourcesTest, ALetteredImageFollowsTheLanguageInPlace) {
    // The second is one of the pack's extras, which come from a manifest of their own.
    for (const char* id : {"day_ends:game", "motto:hallway"}) {
        engine.settings().setLanguage("en");
        // This reference is held across the changes of language, as nodes hold theirs, so the
        // image has to change in place rather than be replaced.
        const Image& banner = engine.resources().image(id);
        const TextureSource* english = banner.frame(0).source;
        engine.settings().setLanguage("de");
        EXPECT_EQ(&engine.resources().image(id), &banner);
        EXPECT_NE(banner.frame(0).source, english) << id;
        engine.settings().setLanguage("en");
        // Going back must lead to the same source as before, not to a second one for the same
        // picture.
        EXPECT_EQ(banner.frame(0).source, english) << id;
    }
    EXPECT_THAT(engine.log.faults(), testing::IsEmpty());
}

TEST_F(ResourcesTest, EveryLanguageManifestListsTheSameLetteredImagesAtTheirSizes) {
    // What a manifest's record has to say about one image; `id` joins the record's id and its
    // section with a colon.
    struct Listed {
        const char* id;
        const char* file;
        double width, height;
        bool allowPvr;
    };
    // In the order of their files, which is that of the manifest.
    const std::vector<Listed> listed{
        {"day_ends:game", "images/game_scene/day_ends.png", 612, 279, false},
        {"star1_reached:game", "images/game_scene/star1_reached.png", 1400, 467, false},
        {"star2_reached:game", "images/game_scene/star2_reached.png", 1400, 467, false},
        {"star3_reached:game", "images/game_scene/star3_reached.png", 1400, 467, false},
        {"subtitle:hallway", "images/hallway/outside/subtitle.png", 1846, 364, true},
        {"title:hallway", "images/hallway/outside/title.png", 1732, 456, true},
        {"facebook_button:map_overlay", "images/map_overlay/facebook_button.png", 351, 350, false},
        {"logo:map_overlay", "images/map_overlay/logo.png", 990, 611, true},
        {"title:emergency_map", "images/rooms/emergency/map/title.png", 836, 304, false},
        {"emergency_title:shop", "images/rooms/emergency/shop/title.png", 783, 121, true},
        {"tombstone:funeral", "images/rooms/funeral/tombstone.png", 376, 444, true},
        {"title:pharmacy_map", "images/rooms/pharmacy/map/title.png", 836, 304, false},
        {"pharmacy_title:shop", "images/rooms/pharmacy/shop/title.png", 783, 121, true},
        {"title:physio_map", "images/rooms/physio/map/title.png", 836, 304, false},
        {"physio_title:shop", "images/rooms/physio/shop/title.png", 783, 121, true},
        {"title:radiology_map", "images/rooms/radiology/map/title.png", 836, 304, false},
        {"radiology_title:shop", "images/rooms/radiology/shop/title.png", 783, 121, true},
        {"title:surgery_map", "images/rooms/surgery/map/title.png", 836, 304, false},
        {"surgery_title:shop", "images/rooms/surgery/shop/title.png", 783, 121, true},
        {"title:ward_map", "images/rooms/ward/map/title.png", 836, 304, false},
        {"ward_title:shop", "images/rooms/ward/shop/title.png", 783, 121, true},
        {"day_completed:score_dialog", "images/score_dialog/day_completed.png", 1196, 476, true},
        {"day_try_again:score_dialog", "images/score_dialog/day_try_again.png", 1196, 476, true},
        {"unlock_header:unlock_dialog", "images/unlock_dialog/unlock_header.png", 789, 419, true},
    };
    // The three images whose size is the pack's own.
    const std::map<std::pair<std::string_view, std::string_view>, Vec2> ownSizes{
        {{"ja", "title:hallway"}, {1732, 471}},
        {{"ko", "subtitle:hallway"}, {1846, 368}},
        {{"en", "facebook_button:map_overlay"}, {350, 350}},
    };
    // The manifests are read straight from the data folder, without Resources, so that each
    // language is checked and not just the current one.
    for (const std::string_view code : Modules::languages()) {
        const std::string language(code);
        const std::string manifest = engine.options.dataDir + "/" + language + "/script/LocalizedCompiledResources.tbl";
        Table globals;
        // A missing manifest reads as empty text, so the test fails on what it lacks rather than
        // on an empty optional.
        readTableText(readFile(manifest).value_or(""), manifest, globals);
        const auto records = fieldOf<std::vector<Table>>(globals, "resourceList");
        const bool hasLogo = code == "ja" || code == "ko";
        // The list has 24 images, and the logo is only in the Japanese and Korean packs, which
        // leaves 23 for the others. The check has to stop the test, since the loop below steps
        // through the records without looking for their end.
        ASSERT_EQ(records.size(), hasLogo ? 24 : 23) << language;

        auto record = records.begin();
        for (const Listed& image : listed) {
            // Passed over without moving `record` on, so that list and manifest stay in step.
            if (std::string_view(image.id) == "logo:map_overlay" && !hasLogo) continue;
            const std::string subject = language + " " + image.id;
            EXPECT_EQ(fieldOf<std::string>(*record, "id") + ":" + fieldOf<std::string>(*record, "sections"), image.id)
                << subject;
            EXPECT_EQ(fieldOf<std::string>(*record, "file"), image.file) << subject;
            // A size of the pack's own goes before the listed one: the Japanese title is 471 high,
            // not 456.
            const auto own = ownSizes.find({code, image.id});
            const Vec2 size = own != ownSizes.end() ? own->second : Vec2{image.width, image.height};
            EXPECT_EQ((Vec2{fieldOf<double>(*record, "w"), fieldOf<double>(*record, "h")}), size) << subject;
            // A record that does not mention it allows it, hence the default of true.
            EXPECT_EQ(fieldOf(*record, "allowPvr", true), image.allowPvr) << subject;
            ++record;
        }
        // The same table also holds entries under names, which reading it as a list of records
        // does not show.
        const Value keyed = globals["resourceList"];
        EXPECT_EQ(keyed["script/EditorText"]["exeOrder"], Value(1)) << language;
        EXPECT_EQ(keyed["script/text"]["exeOrder"], Value(2)) << language;
        EXPECT_EQ(keyed["fonts/main.font"]["sizes"], Value("40, 100")) << language;
    }
}

TEST_F(ResourcesTest, DamagedTexturesAreReportedWhenDrawnAndTheGameGoesOn) {
    namespace fs = std::filesystem;
    const TemporaryFolder data, saves;
    fs::copy(engine.options.dataDir, data.path(), fs::copy_options::recursive);
    const std::string banner = data.path() + "/en/images/game_scene/day_ends.png";
    // The first 200 bytes keep the start of the picture but not all its texels, so the damage
    // comes out only on decoding.
    const std::string cutShort = readFile(banner)->substr(0, 200);
    fs::remove(banner);
    // This page is gone altogether, unlike the banner, which is there but cannot be decoded.
    fs::remove(data.path() + "/textures/default/0.png");
    ASSERT_FALSE(writeFileAtomically(banner, cutShort));

    // A window that draws decodes pages on threads of their own as soon as their images are asked for; its faults
    // must still come on drawing, once, and the texels of a sound page must be the same either way.
    std::vector<Bitmap> texels;
    for (const bool drawsPictures : {false, true}) {
        SCOPED_TRACE(drawsPictures);
        HeadlessPlatform machine({.rendersPictures = drawsPictures});
        Engine damaged(machine, {.dataDir = data.path(), .saveDir = saves.path(), .language = "en"});
        EXPECT_EQ(damaged.resources().image("button:default").id, "image_error:dev");
        const Image& unseen = damaged.resources().image("day_ends:game");
        // Lets go of the banner before it was ever drawn; a decoding already begun for it must not
        // report anything.
        damaged.resources().releaseUnused();
        EXPECT_THAT(damaged.log.faults(), testing::ElementsAre(testing::HasSubstr("default/0.png")));

        // Asks for the same damaged texture twice, by a new lookup and by the reference from
        // before the release; the log may gain only one fault.
        damaged.resources().image("day_ends:game").frame(0).source->texture();
        unseen.frame(0).source->texture();
        EXPECT_THAT(damaged.log.faults(),
                    testing::ElementsAre(testing::HasSubstr("default/0.png"), testing::HasSubstr("day_ends.png")));
        texels.push_back(damaged.resources().pixels(damaged.resources().image("image_error:dev"), 0));
    }
    EXPECT_EQ(texels[0].pixels, texels[1].pixels);
}

}  // namespace
}  // namespace cw
