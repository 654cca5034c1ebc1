#include <gmock/gmock.h>

#include <set>

#include "core/Convert.h"
#include "core/Expression.h"
#include "engine/Modules.h"
#include "engine/profile/Settings.h"
#include "engine/services/Services.h"
#include "engine/sound/SoundManager.h"
#include "engine/text/Texts.h"
#include "support/Data.h"
#include "support/EngineTest.h"

namespace cw {
namespace {

using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::Ge;
using testing::HasSubstr;
using testing::Lt;
using testing::SizeIs;

class StartupTest : public EngineTest {
protected:
    /// The next run of the game on the same saved data.
    Engine restart() { return Engine(platform, {.dataDir = engine.options.dataDir, .saveDir = engine.saveDir()}); }
    void put(const std::string& name, std::string_view text) {
        ASSERT_FALSE(writeFileAtomically(engine.saveDir() + "/" + name, text));
    }
};

TEST_F(StartupTest, ExpressionTextReachesTheEngine) {
    for (const char* text : {"OV.getUnitHeight() == 1536", "OV.bit32 == 0x80000000", "scene ~= nil",
                             "math.Random({min = 3, max = 3}) == 3", "math.Random(1, 2, true) < 2",
                             "math.Random(0.5) < 0.5", "json.decode(json.encode({a = 1})).a == 1",
                             "OV.hasText('FIRST_NAME_ROOKIE_MALE5')", "pathSettings.anglePerArcPoint == math.pi / 8"}) {
        EXPECT_EQ(tryParse(engine, text), Value(true)) << text;
    }
    EXPECT_EQ(tryParse(engine, "OV._iOS(1, 2)"), Value(2));
    engine.globals.set("iOS", true);
    EXPECT_EQ(tryParse(engine, "OV._iOS(1, 2)"), Value(1));
}

TEST_F(StartupTest, ARangeTableWithOnlyALowerBoundIsASingleBound) {
    const auto drawn = [&](const char* text) {
        std::set<double> numbers;
        for (int i = 0; i < 500; ++i) numbers.insert(tryParse(engine, text).number());
        return numbers;
    };
    EXPECT_THAT(drawn("math.Random({min = 2})"), ElementsAre(1, 2));
    EXPECT_THAT(drawn("math.Random({3})"), ElementsAre(1, 2, 3));
    EXPECT_THAT(drawn("math.Random({min = 0.5})"), AllOf(SizeIs(500), Each(AllOf(Ge(0), Lt(0.5)))));
    EXPECT_THAT(drawn("math.Random({})"), AllOf(SizeIs(500), Each(AllOf(Ge(0), Lt(1)))));
    EXPECT_THAT(drawn("math.Random({2, 4})"), ElementsAre(2, 3, 4));
}

TEST_F(StartupTest, StartsEveryComponentOfTheListInItsOrder) {
    const Value components = engine.modules().dofile("script/Application");
    std::vector<std::string> names;
    for (const Value& component : components.table().list()) {
        names.push_back(fieldOf<std::string>(component.table(), "name"));
    }
    EXPECT_THAT(names,
                ElementsAre("Log", "Application", "CheckInstance", "Tessel", "DownloadManager", "HardwareCheck",
                            "AnimTree", "GameTree", "Random", "SettingsManager", "GameWindow", "Renderer", "DebugMenu",
                            "InputHandler", "SoundManager", "SceneManager", "ResourceManager", "ParticleManager",
                            "TaskManager", "ComponentMover", "CheatManager", "RunScripts", "PlayerManager", "iCloud"));
}

TEST_F(StartupTest, TheConstantsKeepTheTextsThatAreThere) {
    engine.globals["texts"].table().set("KEPT", "kept");
    engine.modules().dofile("script/Constants");
    EXPECT_EQ(engine.texts().getText("KEPT"), "kept");
    EXPECT_TRUE(engine.texts().hasText("GAME_TITLE"));
    EXPECT_TRUE(engine.texts().hasText("FIRST_NAME_ROOKIE_MALE1"));
}

TEST_F(StartupTest, EveryLanguagePackLoads) {
    for (const std::string_view code : Modules::languages()) {
        engine.settings().setLanguage(code);
        EXPECT_EQ(engine.globals["language"], Value(code));
        for (const char* key : {"GAME_TITLE", "LANGUAGE_NAME", "DIGIT_GROUPING_SYMBOL", "FRACTION_SYMBOL"}) {
            EXPECT_TRUE(engine.texts().hasText(key)) << code << " lacks " << key;
        }
    }
}

TEST_F(StartupTest, SettingsOutlastARestartAndDamagedOnesDoNoHarm) {
    engine.settings().setMusicVolume(0);
    engine.settings().setLanguage("de");
    EXPECT_FALSE(engine.settings().save());
    EXPECT_EQ(restart().sound().musicVolume(), 0);
    EXPECT_EQ(restart().texts().language(), "de");

    for (const char* damage : {"return { musicVolume = 0,", "return { musicVolume = 50, language = '../..' }"}) {
        put("settings.dat", damage);
        EXPECT_EQ(restart().sound().musicVolume(), 1);
    }
}

TEST_F(StartupTest, AFetchReplacesDefaultsAndReportsThem) {
    RemoteConfig& config = engine.services().remoteConfig;
    for (const char* key : {"do_facebook_login", "show_disclaimer", "doEmailUpsell"}) {
        EXPECT_EQ(config.value(key), Value(true)) << key;
    }
    put("remote-config.json", "[broken");
    config.fetch();
    put("remote-config.json", R"({"do_facebook_login": false})");
    config.fetch();
    EXPECT_EQ(config.value("do_facebook_login"), Value(false));
    EXPECT_EQ(config.value("show_disclaimer"), Value(true));
    EXPECT_EQ(config.value("doEmailUpsell"), Value(true));
    EXPECT_THAT(readFile(engine.saveDir() + "/analytics.log").value(), HasSubstr("\"do_facebook_login_false\""));
}

TEST_F(StartupTest, LinksGoOnlyToConfiguredAddresses) {
    Links& links = engine.services().links;
    engine.texts().setLanguage("id");
    EXPECT_EQ(links.build("facebookLikeURL", "like", "a&b c"),
              "https://www.example.com/orvalle"
              "?ac=like&g=21&game=vq2&id=a%26b%20c&partner=orvalle&pf=win&udid=&mobredir=0");
    EXPECT_FALSE(links.openInBrowser("https://elsewhere.example.com/URL", "like"));
    expectFault("not a configured link");
}

TEST_F(StartupTest, TrophiesAndStatisticsAreKeptLocally) {
    Achievements& achievements = engine.services().achievements;
    EXPECT_EQ(achievements.getAchievementId("TROPHY_18").size(), 18u);
    EXPECT_EQ(achievements.getAchievementId("OTHER"), "OTHER");
    engine.globals.set("isAndroidStore", false);
    Achievements::chooseIds(engine.globals);
    EXPECT_EQ(achievements.getAchievementId("TROPHY_1"), "vq2.desktop.trophy1");
    achievements.report("TROPHY_10");
    EXPECT_TRUE(achievements.isReported("TROPHY_10"));
    EXPECT_FALSE(achievements.isReported("TROPHY_1"));

    engine.services().backend.request("EndPointSetUserData", {{"stars", 3}});
    EXPECT_EQ(restart().services().backend.request("EndPointGetUserData").value()["stars"], Value(3));
}

}  // namespace
}  // namespace cw
