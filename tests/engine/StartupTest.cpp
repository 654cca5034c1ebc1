/*
 * Starts engines on saved data of several kinds and checks what they make of it: expressions,
 * language packs, settings, the lock and the local services. The fixture's engine supplies the
 * data folder and a save folder; restart builds another engine on the same folder to see what was
 * kept, and put plants a file there before it is read. Tests that need other contents build an
 * Engine on a TemporaryFolder of their own. The language tests switch packs through the settings,
 * then read the global texts table, or the pack's raw file where the order of its lines matters.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <sstream>

#include "core/Convert.h"
#include "core/Expression.h"
#include "core/Utf8.h"
#include "engine/Modules.h"
#include "engine/profile/Settings.h"
#include "engine/services/Services.h"
#include "engine/sound/SoundManager.h"
#include "engine/text/Texts.h"
#include "platform/DesktopPlatform.h"
#include "platform/Files.h"
#include "support/Data.h"
#include "support/Disk.h"
#include "support/EngineTest.h"

namespace cw {
namespace {

using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::Ge;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Lt;
using testing::Not;
using testing::SizeIs;

/// The keys of a pack's text module, in the order of its lines, with an empty key for each blank line.
std::vector<std::string> linesOf(const Engine& engine, std::string_view language, const std::string& module) {
    // Works on the file and not on the loaded table, because blank lines leave no trace in a
    // table. A file that cannot be read gives an empty list.
    const std::string file = engine.options.dataDir + "/" + std::string(language) + "/script/" + module + ".tbl";
    std::vector<std::string> keys;
    std::istringstream lines(readFile(file).value_or(""));
    for (std::string line; std::getline(lines, line);) {
        // The key begins after the seven characters of texts[" and ends before the closing quote.
        // In texts["LOADING"] that quote is at index 14, so 14 - 7 = 7 characters are taken.
        if (line.starts_with("texts[\"")) keys.push_back(line.substr(7, line.find("\"]") - 7));
        if (line.find_first_not_of(" \t") == line.npos) keys.emplace_back();
    }
    return keys;
}

bool hasSmallLetters(std::string_view text) {
    return std::ranges::any_of(decodeUtf8(text), [](char32_t c) {
        // In these two stretches capital and small letters alternate with the small one odd: Ą is
        // U+0104 and ą is U+0105. Between them, from U+0139 to U+0148, it is the other way round:
        // Ł is U+0141 and ł is U+0142.
        const bool isLatinExtended = (c >= 0x100 && c < 0x138) || (c >= 0x14a && c < 0x178);
        // U+00F7 is left out because it is the division sign, which stands in the middle of the
        // small Latin letters. The last range is the small Cyrillic letters.
        return (c >= U'a' && c <= U'z') || (c >= 0xdf && c <= 0xff && c != 0xf7) || (c >= 0x430 && c < 0x460) ||
               (isLatinExtended && c % 2 == 1) || (c >= 0x139 && c < 0x149 && c % 2 == 0);
    });
}

class StartupTest : public EngineTest {
protected:
    /// The next run of the game on the same saved data.
    Engine restart() { return Engine(platform, {.dataDir = engine.options.dataDir, .saveDir = engine.saveDir()}); }
    // writeFileAtomically gives something false when it succeeds. A failed assertion here leaves
    // only put and not the test that called it, which goes on with the file unwritten.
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
    // The choice between the two arguments is made at each call from the global iOS, so setting it
    // takes effect without a restart.
    engine.globals.set("iOS", true);
    EXPECT_EQ(tryParse(engine, "OV._iOS(1, 2)"), Value(1));
}

TEST_F(StartupTest, ARangeTableWithOnlyALowerBoundIsASingleBound) {
    // Collects the different results of 500 draws in ascending order. For whole numbers the set is
    // then the full range, as 500 draws practically never miss one of three numbers; for fractions
    // a size of 500 means that no draw came twice.
    const auto drawn = [&](const char* text) {
        std::set<double> numbers;
        for (int i = 0; i < 500; ++i) numbers.insert(tryParse(engine, text).number());
        return numbers;
    };
    // A lone min is taken as the upper bound, as if it were the single argument of math.Random:
    // {min = 2} draws 1 or 2, and {min = 0.5} draws fractions from 0 up to but not including 0.5.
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
    // ElementsAre compares the names, their number and their order, so a component that is added
    // to script/Application, or moved in it, has to be changed here as well.
    EXPECT_THAT(names,
                ElementsAre("Log", "Application", "CheckInstance", "Tessel", "DownloadManager", "HardwareCheck",
                            "AnimTree", "GameTree", "Random", "SettingsManager", "GameWindow", "Renderer", "DebugMenu",
                            "InputHandler", "SoundManager", "SceneManager", "ResourceManager", "ParticleManager",
                            "TaskManager", "ComponentMover", "CheatManager", "RunScripts", "PlayerManager", "iCloud"));
}

TEST_F(StartupTest, TheConstantsKeepTheTextsThatAreThere) {
    // The script has already run for this engine, so running it again must add to the texts table
    // and not put a new one in its place; KEPT would be lost with the old table.
    engine.globals["texts"].table().set("KEPT", "kept");
    engine.modules().dofile("script/Constants");
    EXPECT_EQ(engine.texts().getText("KEPT"), "kept");
    EXPECT_TRUE(engine.texts().hasText("GAME_TITLE"));
    EXPECT_TRUE(engine.texts().hasText("FIRST_NAME_ROOKIE_MALE1"));
}

TEST_F(StartupTest, EveryLanguagePackLoads) {
    for (const std::string_view code : Modules::languages()) {
        engine.settings().setLanguage(code);
        // The language is also published as a global, which has to follow each change made through
        // the settings.
        EXPECT_EQ(engine.globals["language"], Value(code));
        for (const char* key : {"GAME_TITLE", "LANGUAGE_NAME", "DIGIT_GROUPING_SYMBOL", "FRACTION_SYMBOL"}) {
            EXPECT_TRUE(engine.texts().hasText(key)) << code << " lacks " << key;
        }
    }
}

TEST_F(StartupTest, EveryLanguagePackKeepsTheFormsOfItsTexts) {
    struct Pack {
        std::string_view code;
        // The number of plain spaces before and after the words of INTRO_CHOICE.
        std::size_t choiceLead, choiceTrail;
        // Unset means that the pack may choose; an empty string is a demand for an empty text.
        std::optional<std::string_view> grouping, fraction;
        bool hasEllipses;
        /// The splash pieces before and after the studio's name.
        std::optional<std::string_view> before, after;
        /// How many bonus captions stand with the time-jump captions rather than among the interface texts.
        int captionsUpFront;
    };
    // The same empty optional as {} in the rows below, under a name that tells it from "". The
    // Spanish row, for example, leaves the piece before the name open but wants the piece after it
    // to be empty.
    const std::nullopt_t ownWords = std::nullopt;
    // Code, padding of the intro's question, number symbols, ellipses, splash pieces, bonus captions up front.
    const std::vector<Pack> packs{
        {"de", 9, 9, {}, {}, false, ownWords, ownWords, 0},  {"en", 9, 11, ",", ".", false, "a", "game", 0},
        {"es", 13, 26, ".", {}, true, ownWords, "", 0},      {"fr", 6, 8, "\u00a0", {}, true, ownWords, "", 0},
        {"id", 9, 11, {}, {}, false, ownWords, ownWords, 0}, {"it", 7, 7, ".", {}, true, ownWords, "…", 1},
        {"ja", 0, 0, {}, {}, false, "", ownWords, 0},        {"ko", 9, 11, {}, {}, false, "a", "game", 0},
        {"nl", 2, 6, {}, {}, false, ownWords, ownWords, 0},  {"pl", 5, 5, "", ",", true, ownWords, " ", 3},
        {"pt", 5, 6, ".", ".", true, ownWords, " ", 1},      {"ru", 7, 15, "\u00a0", {}, false, ownWords, " ", 0},
    };
    // The order counts: a pack with n captions up front has the first n of this list there, so
    // Italian has only QUICK_ASSIGN_BONUS and Polish has all three.
    const std::vector<std::string> captions{"QUICK_ASSIGN_BONUS", "QUICK_GESTURE_BONUS", "TREATMENT_CHAIN_BONUS"};
    const auto withoutCaptions = [&](std::vector<std::string> keys) {
        std::erase_if(keys, [&](const std::string& key) { return key.empty() || std::ranges::count(captions, key); });
        return keys;
    };
    const std::vector<std::string> englishOrder = withoutCaptions(linesOf(engine, "en", "EditorText"));
    // A language that is added without a row in the table stops the test here.
    ASSERT_EQ(packs.size(), Modules::languages().size());

    for (const Pack& pack : packs) {
        engine.settings().setLanguage(pack.code);
        Texts& texts = engine.texts();
        // Looks the table up anew at each call, so it reads the pack that was set last.
        const auto text = [&](const char* key) { return engine.globals["texts"][key].toString(); };
        const std::string choice = text("INTRO_CHOICE");
        // The index of the first character that is no space equals the number of spaces before it.
        // Behind the words, a text of 26 characters whose last word ends at index 14 has 26 - 1 -
        // 14 = 11 spaces.
        EXPECT_EQ(choice.find_first_not_of(' '), pack.choiceLead) << pack.code;
        EXPECT_EQ(choice.size() - 1 - choice.find_last_not_of(' '), pack.choiceTrail) << pack.code;

        // A symbol or piece that the table leaves open is the pack's own choice.
        const auto expectGiven = [&](const char* key, std::optional<std::string_view> given) {
            // For an open value value_or falls back to the text itself, so the comparison holds
            // whatever the pack says.
            EXPECT_EQ(text(key), given.value_or(text(key))) << pack.code << " " << key;
        };
        expectGiven("DIGIT_GROUPING_SYMBOL", pack.grouping);
        expectGiven("FRACTION_SYMBOL", pack.fraction);
        for (const char* key : {"LOADING", "CLICK_TO_CONTINUE"}) {
            // Checks both directions: a pack without ellipses here must not end these texts with
            // one.
            EXPECT_EQ(text(key).ends_with("…"), pack.hasEllipses) << pack.code << " " << key;
        }
        for (const char* key : {"INTRO_EARLIER", "MONTH_LATER", "WEEK_LATER"}) {
            EXPECT_THAT(text(key), testing::EndsWith("…")) << pack.code << " " << key;
        }

        EXPECT_EQ(text("TEXT_ORVALLE"), "Orvalle") << pack.code;
        EXPECT_EQ(text("TEXT_TALLOWFIN_2"), "Tallowfin") << pack.code;
        expectGiven("TEXT_TALLOWFIN_1", pack.before);
        expectGiven("TEXT_TALLOWFIN_3", pack.after);

        for (const std::string& key : captions) {
            const std::string caption = texts.getText(key);
            const std::size_t lineBreak = caption.find('\n');
            // Has to stop the test, because npos + 1 wraps to 0 and both parts below would then be
            // the whole caption.
            ASSERT_NE(lineBreak, caption.npos) << pack.code << " " << key;
            for (const std::string& word : {caption.substr(0, lineBreak), caption.substr(lineBreak + 1)}) {
                // Each caption is one word above another, so neither part may be empty or hold a
                // space.
                EXPECT_THAT(word, AllOf(Not(IsEmpty()), Not(HasSubstr(" ")))) << pack.code << " " << key;
            }
            EXPECT_FALSE(hasSmallLetters(caption)) << pack.code << " " << caption;
        }

        // The cutscene texts open with the cutscene question, the intro and the time-jump captions, and some packs
        // keep bonus captions there, after a blank line. Apart from those, every pack follows the English order.
        const std::vector<std::string> lines = linesOf(engine, pack.code, "EditorText");
        const auto weekLater = std::ranges::find(lines, "WEEK_LATER");
        ASSERT_NE(weekLater, lines.end()) << pack.code;
        // The three blank lines part the groups before WEEK_LATER; linesOf gives each of them as
        // an empty key.
        EXPECT_EQ(std::count(lines.begin(), weekLater, ""), 3) << pack.code;
        const auto captionsIn = [&](const std::vector<std::string>& keys) {
            return std::ranges::count_if(keys,
                                         [&](const std::string& key) { return std::ranges::count(captions, key); });
        };
        // Takes the blank line after WEEK_LATER and as many entries as there should be captions.
        // For Italian these are two: the empty key and QUICK_ASSIGN_BONUS.
        const std::vector<std::string> afterWeek(weekLater + 1, weekLater + 2 + pack.captionsUpFront);
        std::vector<std::string> expected{""};
        expected.insert(expected.end(), captions.begin(), captions.begin() + pack.captionsUpFront);
        EXPECT_EQ(afterWeek, expected) << pack.code;
        // Together with the next check this places every caption once: those that are not up front
        // must be in the text module, so Polish has 3 here and 0 there, and English 0 here and 3
        // there.
        EXPECT_EQ(captionsIn(lines), pack.captionsUpFront) << pack.code;
        EXPECT_EQ(captionsIn(linesOf(engine, pack.code, "text")), 3 - pack.captionsUpFront) << pack.code;
        EXPECT_EQ(withoutCaptions(lines), englishOrder) << pack.code;
        // linesOf keeps blank lines, so this also fails when one follows the last text.
        EXPECT_EQ(lines.back(), "BOSS_BATTLE_35") << pack.code;
    }
}

TEST_F(StartupTest, TheFrenchPackKeepsItsHighPunctuationWithTheWordBefore) {
    engine.settings().setLanguage("fr");
    // French sets a space before ! ? : ; and inside guillemets; a plain one lets the mark wrap onto a line of its own.
    std::vector<std::string> breakable;
    for (const auto& [key, value] : engine.globals["texts"].table().fields()) {
        const std::string text = value.toString();
        // Each gap holds a plain space, so a no-break space in the same place passes. A text with
        // two different gaps is listed twice.
        for (const char* gap : {" !", " ?", " :", " ;", " \u00bb", "\u00ab "}) {
            if (text.find(gap) != text.npos) breakable.push_back(key.toString());
        }
    }
    EXPECT_THAT(breakable, IsEmpty());
}

TEST_F(StartupTest, TheJapanesePackMarksWhereItsLongerTextsMayBreak) {
    engine.settings().setLanguage("ja");
    // Japanese has no spaces between words, so a text of more than a few kana and Chinese characters parts its
    // phrases with zero-width spaces, or begins with one when each of its clauses is a single phrase.
    const auto isKanaOrKanji = [](char32_t c) { return (c >= 0x3040 && c <= 0x30ff) || (c >= 0x4e00 && c <= 0x9fff); };
    std::vector<std::string> unmarked;
    for (const auto& [key, value] : engine.globals["texts"].table().fields()) {
        const std::u32string text = decodeUtf8(value.toString());
        const bool isTitleBar = key.toString() == "GAME_TITLE";
        // Punctuation, digits and Latin letters do not count towards the eight. A text with nine
        // kana or Chinese characters needs a zero-width space somewhere, and one with eight does
        // not.
        if (!isTitleBar && std::ranges::count_if(text, isKanaOrKanji) > 8 && text.find(U'\u200b') == text.npos) {
            unmarked.push_back(key.toString());
        }
    }
    EXPECT_THAT(unmarked, IsEmpty()) << "part their phrases as the head of data/ja/script/text.tbl says";
}

TEST_F(StartupTest, TheFirstSystemLanguageWithAPackWinsAndEnglishIsTheLastResort) {
    for (const auto& [preferred, chosen] : std::vector<std::pair<std::vector<std::string>, std::string>>{
             {{"sv", "de", "fr"}, "de"}, {{"ko"}, "ko"}, {{"sv", "tl"}, "en"}, {{}, "en"}}) {
        platform.languages = preferred;
        // A new folder for each case, so that no language saved by an earlier engine can decide in
        // place of the system's list. It is declared before the engine and therefore outlives it.
        const TemporaryFolder saves;
        Engine fresh(platform, {.dataDir = engine.options.dataDir, .saveDir = saves.path()});
        EXPECT_EQ(fresh.modules().language(), chosen) << testing::PrintToString(preferred);
    }
}

TEST_F(StartupTest, TheLocaleVariablesGiveTheirLanguagesInTheOrderThatGettextReadsThem) {
    const auto withEnvironment = [](const char* list, const char* all, const char* messages, const char* lang) {
        for (const auto& [name, value] :
             {std::pair{"LANGUAGE", list}, {"LC_ALL", all}, {"LC_MESSAGES", messages}, {"LANG", lang}}) {
            // A null pointer removes the variable, which is not the same as setting it to an empty
            // string.
            value ? setenv(name, value, 1) : unsetenv(name);
        }
        return languagesOfEnvironment();
    };
    // Region and encoding are cut off, the empty entry between the two colons is passed over, and
    // C names no language, so LANG still adds its own at the end.
    EXPECT_THAT(withEnvironment("sv_SE:de_DE.UTF-8::nl", nullptr, "C", "pt_BR.UTF-8"),
                ElementsAre("sv", "de", "nl", "pt"));
    // The language comes out in small letters however it was written, and what follows the @ is
    // dropped as well.
    EXPECT_THAT(withEnvironment(nullptr, "RU_ru.utf8", "POSIX", "ja_JP@euro"), ElementsAre("ru", "ja"));
    EXPECT_THAT(withEnvironment(nullptr, nullptr, nullptr, nullptr), IsEmpty());
}

TEST_F(StartupTest, SettingsOutlastARestartAndDamagedOnesDoNoHarm) {
    engine.settings().setMusicVolume(0);
    engine.settings().setLanguage("de");
    // As with writeFileAtomically, a false result is the good one.
    EXPECT_FALSE(engine.settings().save());
    EXPECT_EQ(restart().sound().musicVolume(), 0);
    EXPECT_EQ(restart().texts().language(), "de");

    // The first text breaks off after a volume of 0, so a volume of 1 shows that nothing of it was
    // taken. The second can be read, but its values are out of bounds.
    for (const char* damage : {"return { musicVolume = 0,", "return { musicVolume = 50, language = '../..' }"}) {
        put("settings.dat", damage);
        EXPECT_EQ(restart().sound().musicVolume(), 1);
    }
    // A setting that cannot be read takes its default alone.
    put("settings.dat", "return { musicVolume = 'loud', soundVolume = 0.25, fullScreen = 3, language = 'de' }");
    Engine next = restart();
    EXPECT_EQ(next.sound().musicVolume(), 1);
    EXPECT_EQ(next.sound().soundVolume(), 0.25);
    EXPECT_EQ(next.texts().language(), "de");
}

TEST_F(StartupTest, WhatLiesAtASavedFilesNameAndCannotBeReadIsSetAsideAndTheGameGoesOn) {
    const std::pair<const char*, std::function<bool(const std::string&)>> kinds[] = {
        {"huge file", [](const std::string& path) { return makeSparseFile(path, off_t(64) << 30); }},
        {"folder", [](const std::string& path) { return std::filesystem::create_directory(path); }},
        {"pipe", [](const std::string& path) { return ::mkfifo(path.c_str(), 0644) == 0; }},
    };
    // The name under which a file is set aside gets its mark before the extension, which stays as
    // it was.
    const std::pair<const char*, const char*> damaged[] = {{"settings.dat", "settings.damaged1.dat"},
                                                           {"remote-config.json", "remote-config.damaged1.json"},
                                                           {"achievements.log", "achievements.damaged1.log"},
                                                           {"statistics.dat", "statistics.damaged1.dat"}};
    for (const auto& [kind, make] : kinds) {
        const TemporaryFolder folder;
        const auto at = [&](const std::string& name) { return folder.path() + "/" + name; };
        for (const auto& [name, aside] : damaged) ASSERT_TRUE(make(at(name)));
        ASSERT_TRUE(make(at("analytics.log")));
        Engine next(platform, {.dataDir = engine.options.dataDir, .saveDir = folder.path()});
        // From here on each service is used once, so that every file has been needed by the time
        // the folder is looked at. All of them have to work as if on their first run.
        next.services().remoteConfig.fetch();
        next.services().achievements.report("TROPHY_1");
        EXPECT_TRUE(next.services().achievements.isReported("TROPHY_1")) << kind;
        EXPECT_TRUE(next.services().backend.request("EndPointGetUserData").value().empty()) << kind;
        EXPECT_TRUE(next.services().backend.request("EndPointSetUserData", {{"stars", 3}})) << kind;
        next.services().analytics.playTestTrackEvent("Q_yes");
        EXPECT_FALSE(next.settings().save()) << kind;
        for (const auto& [name, aside] : damaged) {
            EXPECT_TRUE(std::filesystem::exists(at(aside))) << kind << " " << name;
        }
        // The events' log is set aside too, or else, when it has merely grown too large, started anew.
        EXPECT_EQ(std::filesystem::exists(at("analytics.damaged1.log")), kind != std::string("huge file")) << kind;
        EXPECT_THAT(readFile(at("analytics.log")).value_or(""), HasSubstr("Q_yes")) << kind;
        // Shows that the log was started anew and that the event was not added to the end of the
        // huge file.
        EXPECT_LT(std::filesystem::file_size(at("analytics.log")), 1000) << kind;
        EXPECT_EQ(restart().sound().musicVolume(), 1) << kind;
    }
}

TEST_F(StartupTest, TheLockGoesToTheFolderWhereItCannotBeAFileAndTheNoticeComesOnlyFromAFolderThatCannotBeWritten) {
    EXPECT_FALSE(engine.isSaveFolderUnwritable());
    const TemporaryFolder folder;
    const auto at = [&](const std::string& name) { return folder.path() + "/" + name; };
    ASSERT_TRUE(std::filesystem::create_directory(at("folder")));
    ASSERT_TRUE(std::filesystem::create_directory(at("folder/instance.lock")));
    ASSERT_TRUE(std::filesystem::create_directory(at("pipe")));
    ASSERT_EQ(::mkfifo(at("pipe/instance.lock").c_str(), 0644), 0);
    ASSERT_TRUE(std::filesystem::create_directory(at("link")));
    // The link points to a name that does not exist, and the engine must not create it by writing
    // through the link.
    std::filesystem::create_symlink(at("nowhere"), at("link/instance.lock"));
    for (const char* name : {"folder", "pipe", "link"}) {
        const LaunchOptions options{.dataDir = engine.options.dataDir, .saveDir = at(name)};
        // Stays alive to the end of the loop's body, so it still holds the lock when the second
        // engine starts.
        const Engine first(platform, options);
        EXPECT_FALSE(first.isSaveFolderUnwritable()) << name;
        // EXPECT_EXIT runs this in a process of its own, as a second launch of the game would be.
        // _exit ends that process without running destructors, so the child does not clean up
        // folders that the parent still uses. Code 3 stands for the expected refusal and 1 for
        // anything else.
        const auto startSecond = [&] {
            const std::string fault = faultOf([&] { Engine(platform, options); });
            ::_exit(fault.find("already running") != fault.npos ? 3 : 1);
        };
        EXPECT_EXIT(startSecond(), testing::ExitedWithCode(3), "") << name;
    }
    EXPECT_TRUE(std::filesystem::is_fifo(at("pipe/instance.lock")));
    EXPECT_FALSE(std::filesystem::exists(at("nowhere")));

    // A folder that was written once and then made read-only; root's rights are given up for it.
    ASSERT_TRUE(std::filesystem::create_directory(at("read-only")));
    // Other users must be able to pass through the outer folder, or the child could not reach the
    // inner one after giving up root's rights.
    std::filesystem::permissions(folder.path(), std::filesystem::perms(0755));
    // The lock file has to be written before the folder becomes read-only.
    ASSERT_FALSE(writeFileAtomically(at("read-only/instance.lock"), ""));
    std::filesystem::permissions(at("read-only"), std::filesystem::perms(0555));
    const auto startReadOnly = [&] {
        // Root may write in spite of the permissions, so the rights have to go before the engine
        // starts. This happens in the child alone, and the test itself keeps them. Code 2 tells a
        // failure to give them up from a wrong answer, which is 1.
        if (!giveUpRootsPowers()) ::_exit(2);
        const Engine game(platform, {.dataDir = engine.options.dataDir, .saveDir = at("read-only")});
        ::_exit(game.isSaveFolderUnwritable() ? 3 : 1);
    };
    EXPECT_EXIT(startReadOnly(), testing::ExitedWithCode(3), "");
}

TEST_F(StartupTest, AFetchReplacesDefaultsAndReportsThem) {
    RemoteConfig& config = engine.services().remoteConfig;
    for (const char* key : {"do_facebook_login", "show_disclaimer", "doEmailUpsell"}) {
        EXPECT_EQ(config.value(key), Value(true)) << key;
    }
    // A fetch that finds broken text must neither change a value nor keep the next fetch from
    // working.
    put("remote-config.json", "[broken");
    config.fetch();
    put("remote-config.json", R"({"do_facebook_login": false})");
    config.fetch();
    EXPECT_EQ(config.value("do_facebook_login"), Value(false));
    // A key that the fetched file does not name keeps its default.
    EXPECT_EQ(config.value("show_disclaimer"), Value(true));
    EXPECT_EQ(config.value("doEmailUpsell"), Value(true));
    EXPECT_THAT(readFile(engine.saveDir() + "/analytics.log").value(), HasSubstr("\"do_facebook_login_false\""));

    // However many values a fetch delivers, it reports no more than the game could have.
    std::string many = "{";
    for (int i = 0; i < 1000; ++i) many += "\"key" + std::to_string(i) + "\": " + std::to_string(i) + ",";
    // Turns the comma after the last pair into the closing brace, as JSON allows no comma there.
    many.back() = '}';
    put("remote-config.json", many);
    config.fetch();
    EXPECT_EQ(config.value("key999"), Value(999));
    const auto lines = [&] { return std::ranges::count(readFile(engine.saveDir() + "/analytics.log").value(), '\n'); };
    // The 1 is the line for do_facebook_login_false from the earlier fetch, so this also shows
    // that the broken file was not reported. Values beyond the limit are still taken over, as
    // key999 shows.
    EXPECT_EQ(lines(), 1 + RemoteConfig::maxReportedValues);
}

TEST_F(StartupTest, LinksGoOnlyToConfiguredAddresses) {
    Links& links = engine.services().links;
    engine.texts().setLanguage("id");
    // The user's text is percent-encoded; a bare & in it would end the id and begin another
    // parameter.
    EXPECT_EQ(links.build("facebookLikeURL", "like", "a&b c"),
              "https://www.example.com/orvalle"
              "?ac=like&g=21&game=vq2&id=a%26b%20c&partner=orvalle&pf=win&udid=&mobredir=0");
    EXPECT_FALSE(links.openInBrowser("https://elsewhere.example.com/URL", "like"));
    expectFault("not a configured link");
}

TEST_F(StartupTest, TrophiesAndStatisticsAreKeptLocally) {
    Achievements& achievements = engine.services().achievements;
    EXPECT_EQ(achievements.getAchievementId("TROPHY_18").size(), 18u);
    // A name without an entry comes back unchanged.
    EXPECT_EQ(achievements.getAchievementId("OTHER"), "OTHER");
    // The flag has to be set first, since chooseIds picks the set of ids from the globals it is
    // given.
    engine.globals.set("isAndroidStore", false);
    Achievements::chooseIds(engine.globals);
    EXPECT_EQ(achievements.getAchievementId("TROPHY_1"), "vq2.desktop.trophy1");
    achievements.report("TROPHY_10");
    EXPECT_TRUE(achievements.isReported("TROPHY_10"));
    // TROPHY_1 is also the beginning of TROPHY_10, so this fails if names are compared only by how
    // they start.
    EXPECT_FALSE(achievements.isReported("TROPHY_1"));

    engine.services().backend.request("EndPointSetUserData", {{"stars", 3}});
    // Asks a new engine, so the answer has to come from the save folder and not from memory.
    EXPECT_EQ(restart().services().backend.request("EndPointGetUserData").value()["stars"], Value(3));
}

}  // namespace
}  // namespace cw
