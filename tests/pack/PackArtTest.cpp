#include <filesystem>

#include "core/Convert.h"
#include "core/TableReader.h"
#include "pack/PackTest.h"
#include "pack/art/Texels.h"
#include "platform/ImageFile.h"

namespace cw::pack {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

constexpr Pixel red{255, 0, 0, 255};
constexpr Pixel blue{0, 0, 255, 255};

class PackArtTest : public PackTest {
protected:
    std::vector<Table> records(const std::string& manifest = "script/CompiledResources.tbl") const {
        Table globals;
        readTableText(output(manifest), manifest, globals);
        return fieldOf<std::vector<Table>>(globals, "resourceList");
    }
    std::vector<Table> recordsIn(const std::string& language) const {
        return records(language + "/script/LocalizedCompiledResources.tbl");
    }
    static Value frameOf(const Table& record, int frame = 0) { return record["f"].table().list().at(frame); }

    /// A texel of a frame, counted from the frame's corner.
    Pixel texel(const Table& record, int frame, int x, int y) const {
        const std::string page = record["sections"].string() + "/" + std::to_string(fieldOf(record, "page", 0));
        const Table entry = frameOf(record, frame).table();
        return loadPng(outputPath("textures/" + page + ".png"))
            .at(fieldOf<int>(entry, "x") + x, fieldOf<int>(entry, "y") + y);
    }
};

TEST(ScaleRule, AlwaysRoundsUp) {
    for (const auto& [units, texels] : {std::pair{1, 1}, {150, 69}, {166, 76}, {601, 274}, {1536, 700}, {2048, 934}}) {
        EXPECT_EQ(texelsFor(units), texels) << units;
    }
}

TEST_F(PackArtTest, TrimsImagesAndListsThemInTheOrderOfTheirFiles) {
    sheet("ambulance/a", R"(<svg data-image="button#airpump" width="115" height="115">
                              <rect x="3" y="17" width="108" height="90"/></svg>)");
    sheet("dev/a", R"(<svg data-image="error" data-file="engine/error.png" width="150" height="150">
                        <rect width="150" height="150"/><g data-frame=""/><g data-frame=""/></svg>)");
    pack();
    EXPECT_EQ(output("script/CompiledResources.tbl"),
              "resourceList = {\n"
              "\t{\n\t\tclass = \"Image\",\n\t\tf = {\n"
              "\t\t\t{h = 69, sh = 150, sw = 150, w = 69, x = 1, y = 1},\n"
              "\t\t\t{h = 69, sh = 150, sw = 150, w = 69, x = 72, y = 1},\n"
              "\t\t},\n\t\tfile = \"engine/error.png\",\n\t\tframes = 2,\n\t\tid = \"error\",\n"
              "\t\tsections = \"dev\",\n\t},\n"
              "\t{\n\t\tclass = \"Image\",\n\t\tf = {\n"
              "\t\t\t{h = 42, rx = 3, ry = 17, sh = 90, sw = 108, w = 50, x = 1, y = 1},\n"
              "\t\t},\n\t\tfile = \"images/ambulance/button#airpump.png\",\n\t\th = 115,\n"
              "\t\tid = \"button#airpump\",\n\t\tsections = \"ambulance\",\n\t\tw = 115,\n\t},\n"
              "\tbuiltForHeight = 700,\n\tbuiltForWidth = 0,\n}\n");
}

TEST_F(PackArtTest, DrawsVariantsAndFramesFromSharedDefinitions) {
    source("art/shared.svg", R"(<svg><defs><rect id="square" class="paint" width="20" height="20"/></defs></svg>)");
    sheet("ward/a", R"(<style>.v-1 .paint { fill: red } .v-2 .paint { fill: blue }</style>
        <svg data-image="pill{}" data-variants="1 2" width="60" height="20">
          <g data-frame=""><use id="first" href="#square"/></g>
          <g data-frame=""><use href="#first" x="40"/></g>
        </svg>)");
    pack();
    const std::vector<Table> pills = records();
    ASSERT_EQ(pills.size(), 2);
    EXPECT_EQ(pills[1]["id"], "pill2");
    EXPECT_EQ(texel(pills[0], 0, 4, 4), red);
    EXPECT_EQ(texel(pills[1], 1, 4, 4), blue);
    EXPECT_EQ(frameOf(pills[1], 0)["sw"], 20);
    EXPECT_EQ(frameOf(pills[1], 1)["rx"], 40);
}

TEST_F(PackArtTest, BordersRepeatAReachedEdgeAndAreClearInTheDrawingsColourElsewhere) {
    sheet("ward/a",
          R"(<svg data-image="piece" width="40" height="40"><rect width="20" height="40" fill="red"/></svg>)");
    pack();
    const Table piece = records().at(0);
    EXPECT_EQ(texel(piece, 0, -1, 5), red);
    EXPECT_EQ(texel(piece, 0, 5, texelsFor(40)), red);
    EXPECT_EQ(texel(piece, 0, texelsFor(20), 5), (Pixel{255, 0, 0, 0}));
}

TEST_F(PackArtTest, ASectionTooLargeForOnePageGoesOnOnTheNext) {
    sheet("ward/a", R"(<style>.v-a rect { fill: red } .v-b rect { fill: blue }</style>
        <svg data-image="{}" data-variants="a b" width="4600" height="4600"><rect width="4600" height="4600"/></svg>)");
    pack();
    const std::vector<Table> images = records();
    EXPECT_EQ(images.at(1)["page"], 1);
    EXPECT_EQ(texel(images[0], 0, 9, 9), red);
    EXPECT_EQ(texel(images[1], 0, 9, 9), blue);
}

TEST_F(PackArtTest, MakesOnlyWhatChangedAndRemovesWhatIsGone) {
    const std::string images = R"(<svg data-image="a" width="9" height="9"><use href="#dot"/></svg>
                                  <svg data-image="b" width="9" height="9"><circle r="5"/></svg>)";
    sheet("ward/a", R"(<defs><circle id="dot" r="4"/></defs>)" + images);
    sheet("shop/a", R"(<svg data-image="c" width="9" height="9"/>)");
    source("data/script/Old.tbl", "x = 1");
    pack();
    EXPECT_EQ(output("script/Old.tbl"), "x = 1");
    EXPECT_EQ(pack(), 0);

    sheet("ward/a", R"(<defs><circle id="dot" r="3"/></defs>)" + images);
    EXPECT_EQ(pack(), 2) << "the image that uses the definition, and its page";

    std::filesystem::remove(folder.path() + "/data/script/Old.tbl");
    std::filesystem::remove(folder.path() + "/art/shop/a.svg");
    EXPECT_EQ(pack(), 0);
    EXPECT_FALSE(fileExists(outputPath("script/Old.tbl")));
    EXPECT_FALSE(std::filesystem::exists(outputPath("textures/shop")));
}

TEST_F(PackArtTest, KeepsOutOfAFolderThatItDidNotMake) {
    source("out/letter.txt", "precious");
    EXPECT_THAT(packingError(), HasSubstr("not packed"));
    EXPECT_EQ(output("letter.txt"), "precious");
}

TEST_F(PackArtTest, ErrorsNameTheSheetAndTheImage) {
    const std::pair<std::string, std::string> cases[] = {
        {R"(<svg data-image="bed" width="9"/>)", "bed: height"},
        {R"(<svg data-image="bed" width="9" height="9"><use href="#leg"/></svg>)", "bed: nothing has the id #leg"},
        {R"(<svg data-image="bed" data-variants="1 2" width="9" height="9"/>)", "bed: art/ward/a.svg has this image"},
        {R"(<svg data-image="bed" width="9" height="9"><text data-text="ZZZ"/></svg>)", "bed: no text has the key ZZZ"},
        {R"(<svg data-image="bed" width="9000" height="1"><rect width="9000" height="1"/></svg>)",
         "bed: the image is too"},
        {"\n\n<g></svg>", "line 3"},
    };
    for (const auto& [contents, message] : cases) {
        sheet("ward/a", contents);
        EXPECT_THAT(packingError(), HasSubstr("art/ward/a.svg: " + message));
    }
}

TEST_F(PackArtTest, LettersAnImageForEachLanguage) {
    source("data/en/script/text.tbl", R"(texts["HI"] = "Hi")");
    source("data/de/script/text.tbl", R"(texts["HI"] = "Einen wunderschönen guten Morgen")");
    sheet("game/a", R"(<svg data-image="hi" data-pvr="false" width="600" height="100" data-height-ja="120">
        <text data-text="HI" data-max-width="400" x="300" y="50" font-size="60" text-anchor="middle"/></svg>)");
    pack();

    EXPECT_TRUE(records().empty());
    const Value english = frameOf(recordsIn("en").at(0)), german = frameOf(recordsIn("de").at(0));
    EXPECT_LT(english["sw"].number(), 100);
    EXPECT_NEAR(german["sw"].number(), 400, 4);
    EXPECT_NEAR(german["rx"].number(), 100, 4);
    EXPECT_EQ(pngSize(outputPath("de/images/game/hi.png")).x, german["w"].number() + 2);
    EXPECT_EQ(output("fr/images/game/hi.png"), output("en/images/game/hi.png"));
    EXPECT_EQ(recordsIn("ja").at(0)["h"], 120);
    EXPECT_THAT(output("de/script/LocalizedCompiledResources.tbl"),
                AllOf(HasSubstr("\t{\n\t\tallowPvr = false,\n\t\tclass"), HasSubstr("x = 1, y = 1},\n"),
                      HasSubstr("\t},\n\t[\"fonts/main.font\"] = {class = \"Font\", id = \"main\"")));
}

TEST_F(PackArtTest, ExtraImagesKeepToAManifestOfTheirOwnInEveryPack) {
    sheet("game/a", R"(<svg data-image="added" data-manifest="extra" data-localized="" width="9" height="9"/>
                       <svg data-image="old" data-localized="" data-file="images/z/old.png" width="9" height="9"/>
                       <svg data-image="first" data-localized="" width="9" height="9"/>)");
    pack();
    const auto idsIn = [](const std::vector<Table>& records) {
        std::vector<std::string> ids;
        for (const Table& record : records) ids.push_back(record["id"].string());
        return ids;
    };
    for (const std::string language : {"en", "ja"}) {
        EXPECT_EQ(idsIn(recordsIn(language)), (std::vector<std::string>{"first", "old"})) << language;
        EXPECT_EQ(idsIn(records(language + "/script/LocalizedExtraResources.tbl")), std::vector<std::string>{"added"});
        EXPECT_THAT(output(language + "/script/LocalizedExtraResources.tbl"), Not(HasSubstr("fonts/main.font")));
    }
}

TEST_F(PackArtTest, APackMayReplaceACompiledImage) {
    sheet("map/a", R"(<svg data-image="logo" width="9" height="9"/>
                      <svg data-image="logo" data-languages="ja ko" width="9" height="9"/>)");
    pack();
    EXPECT_EQ(records().size(), 1);
    EXPECT_TRUE(recordsIn("en").empty());
    EXPECT_TRUE(recordsIn("ko").at(0)["mixedLoc"].isTrue());
}

}  // namespace
}  // namespace cw::pack
