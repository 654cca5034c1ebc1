/*
 * Checks text lookup in language packs, the writing of numbers and the reading of script modules,
 * all on files written to a temporary folder. The fixture writes an English and a Polish pack and
 * then selects English, so a test starts from that language. Log messages are counted instead of
 * printed, which lets a test see how often something is reported.
 */
#include <gmock/gmock.h>

#include "core/Log.h"
#include "engine/Modules.h"
#include "engine/text/Texts.h"
#include "platform/Files.h"
#include "platform/TemporaryFolder.h"
#include "support/Data.h"

namespace cw {
namespace {

class TextsTest : public testing::Test {
protected:
    TextsTest() {
        log.outputs = {[this](Log::Priority, std::string_view) { ++messageCount; }};
        addPack("en", R"(texts.BOTH = "story" texts.STORY = " a\nb ")",
                R"(texts.BOTH = "menu" texts.DIGIT_GROUPING_SYMBOL = "," texts.FRACTION_SYMBOL = ".")");
        // The empty POLISH still counts as an existing text, and the empty grouping symbol means
        // that digits are not grouped.
        addPack("pl", "", R"(texts.POLISH = "" texts.DIGIT_GROUPING_SYMBOL = "" texts.FRACTION_SYMBOL = ",")");
        texts.setLanguage("en");
    }

    void addPack(const std::string& code, std::string_view editorText, std::string_view text) {
        const std::string scripts = data.path() + "/" + code + "/script/";
        saveStringToFile("language=\"" + code + "\"", scripts + "language.tbl", log);
        saveStringToFile(editorText, scripts + "EditorText.tbl", log);
        saveStringToFile(text, scripts + "text.tbl", log);
        // EditorText is listed second but has the lower exeOrder and runs first, so text.tbl
        // overrides it: BOTH ends up as "menu", not "story".
        saveStringToFile(R"(resourceList = {["script/text"] = {class = "Tessel", exeOrder = 2},
                                            ["script/EditorText"] = {class = "Tessel", exeOrder = 1}})",
                         scripts + "LocalizedCompiledResources.tbl", log);
    }

    // The order of the members matters: modules is built from data and globals, and texts from
    // modules, globals and log.
    TemporaryFolder data;
    Log log;
    int messageCount = 0;
    Table globals{{"texts", Table{{"ROOKIE", "Osric"}}}};
    Modules modules{data.path(), globals};
    Texts texts{modules, globals, log};
};

TEST_F(TextsTest, SwitchesLanguageAndFallsBackToEnglish) {
    EXPECT_EQ(texts.getText("BOTH"), "menu");
    const int revision = texts.revision();
    texts.setLanguage("pl");
    EXPECT_GT(texts.revision(), revision);
    EXPECT_EQ(globals["language"], Value("pl"));
    // ROOKIE was in the globals before any pack was read and must survive the switches.
    EXPECT_TRUE(texts.hasText("ROOKIE"));
    EXPECT_TRUE(texts.hasText("POLISH"));
    EXPECT_FALSE(texts.hasText("STORY"));

    // Polish lacks this text, so the English one is returned with its outer blanks and line break.
    // Asked twice, it is reported once.
    for (int i = 0; i < 2; ++i) EXPECT_EQ(texts.getText("STORY"), " a\nb ");
    EXPECT_EQ(messageCount, 1);
    EXPECT_EQ(texts.getText("story"), "story");
    EXPECT_THAT(log.faults(), testing::ElementsAre("Unknown text id: 'story'"));
}

TEST_F(TextsTest, OnlyTheTwelveCodesSelectAFolder) {
    // The folder exists, so the refusal cannot come from a missing file; the second code below
    // would lead to it as a path.
    addPack("xx", "", "");
    for (const char* code : {"xx", "en/../xx", ""}) EXPECT_THROW(texts.setLanguage(code), Fault) << code;
    EXPECT_EQ(texts.language(), "en");
}

TEST_F(TextsTest, FillsPlaceholdersAndWritesNumbers) {
    // The first argument is itself a placeholder and must not be filled again with the 7. The
    // third %s has no argument left and stays as it is.
    EXPECT_EQ(Texts::substitute("%n 100% %s {} %s %s", {"%s", 7}), "%n 100% %s {} 7 %s");
    EXPECT_EQ(texts.toNumberString(-1234567.5, true, 1), "-1,234,567.5");
    // Rounded before it is grouped, or the separator would be missing.
    EXPECT_EQ(texts.toNumberString(999.6), "1,000");
    EXPECT_EQ(texts.toNumberString(-0.2), "0");
    texts.setLanguage("pl");
    EXPECT_EQ(texts.toNumberString(12345.25, true, 2), "12345,25");
}

TEST_F(TextsTest, ModulesAreReadAnewAndMayBeOptional) {
    saveStringToFile("return {}", data.path() + "/script/A.tbl", log);
    saveStringToFile("\n?", data.path() + "/script/B.tbl", log);
    EXPECT_THAT(modules.list("script"), testing::ElementsAre("script/A", "script/B"));
    EXPECT_NE(modules.dofile("script/A"), modules.dofile("script/A"));
    // Optional covers only a missing file; a damaged one still throws, and names the line.
    EXPECT_THAT(faultOf([&] { modules.dofile("script/B", false); }), testing::StartsWith("script/B.tbl:2: "));
    EXPECT_EQ(modules.dofile("script/C", false), Value());
    EXPECT_THROW(modules.dofile("script/C"), Fault);
}

}  // namespace
}  // namespace cw
