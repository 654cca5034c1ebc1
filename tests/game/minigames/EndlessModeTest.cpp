/*
 * Covers the endless mode from its introduction through the run of random games to the high score
 * list and the file behind it. A run goes on while games are won; the first loss leads to the
 * finale, where the score is saved at once and again when the player leaves with a name. Some
 * tests play through the interface, others work on HighScores directly with damaged, oversized or
 * very long files. Both kinds use the same file in the fixture's temporary save folder.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <limits>
#include <set>

#include "engine/nodes/Button.h"
#include "engine/text/Label.h"
#include "engine/text/Texts.h"
#include "game/Player.h"
#include "game/minigames/endless/HighScoreBoard.h"
#include "game/minigames/endless/NameKeyboard.h"
#include "game/minigames/endless/RandomMinigame.h"
#include "platform/Files.h"
#include "support/Disk.h"
#include "support/MinigameTest.h"

namespace cw {
namespace {

struct EndlessModeTest : MinigameTest {
    void winGame() {
        // The handle empties when the won game is destroyed, which tells that the run has moved
        // past it.
        const Handle<MinigameNode> played = container->game();
        container->gameWon();
        ASSERT_TRUE(runUntil([&] { return !played; }));
    }
    void loseRun() {
        container->gameOver();
        // The button shows that the finale has arrived; the further second gives it time to settle
        // before the tests measure or tap.
        ASSERT_TRUE(runUntil([&] { return container->child("continue").visible; }));
        run(1000);
    }
    void write(const std::string& text) { saveStringToFile(text, file, engine.log); }

    const std::string file = saveFolder.path() + "/secretscores.dat";
};

TEST_F(EndlessModeTest, ARunIsSavedAtItsEndAndAgainWithItsName) {
    open({"RandomGame"});
    int hearts = 0;
    // The hearts of a game vary with the time it took, so they are added up here and compared with
    // the saved score.
    container->onResult = [&](int won) { hearts += won; };
    winGame();
    winGame();
    loseRun();
    const auto expected = [&](const std::string& name) {
        return "\xEF\xBB\xBFsecretScores = secretScores or {}\nsecretScores[1] = secretScores[1] or {}\n"
               "secretScores[1].games = 4\nsecretScores[1].name = \"" +
               name + "\"\nsecretScores[1].score = " + std::to_string(hearts) + "\n\n";
    };
    // The entry is on disk with an empty name before a single key is pressed, so a run is kept
    // even if nobody types.
    EXPECT_EQ(readFile(file), expected(""));
    EXPECT_EQ(container->getChild("time_up"), nullptr) << "the lost game's banner has made way for the list";
    EXPECT_EQ(container->child<Label>("heading").text(), engine.texts().getText("HIGHSCORE_NAME_PROMPT"));
    EXPECT_TRUE(
        container->child("name_field").screenBounds().contains(container->child("underscore").screenBounds().center()));

    // Backspace on an empty name does nothing. Ten characters are then typed, of which the name
    // takes eight, "A B.CDEF", and the second backspace leaves "A B.CDE".
    tap(container->child("backspace"));
    for (const char letter : std::string("A B.CDEFGH")) tap(container->child(std::string("key_") + letter));
    tap(container->child("backspace"));
    tap(container->child("continue"));
    EXPECT_EQ(readFile(file), expected("A B.CDE"));

    run(500);
    // This second run is lost at its first game and has no hearts, so the finale shows the list
    // without keyboard and the file stays as it was.
    loseRun();
    EXPECT_EQ(container->getChild("keyboard"), nullptr) << "a run without hearts is not listed";
    EXPECT_EQ(container->getChild("name_field"), nullptr);
    EXPECT_EQ(container->child<Label>("heading").text(), engine.texts().getText("HIGHSCORES_HEADING"));
    EXPECT_EQ(readFile(file), expected("A B.CDE"));
}

TEST_F(EndlessModeTest, TheModeFirstSaysWhatARunIsAndHoldsItsFirstGameUntilATapOrAWhile) {
    // Opened directly through the scene, so that the introduction is still up when the checks
    // begin.
    const auto openMode = [&] {
        container = dynamic_cast<Minigame&>(scene().openDialog(minigames::describeContainer(game, {"RandomGame"})));
        return &dynamic_cast<RandomMinigame&>(*container);
    };
    RandomMinigame* endless = openMode();
    run(3000);
    ASSERT_TRUE(endless->isIntroShown());
    EXPECT_FALSE(container->game().hasStarted());
    // Three seconds have gone by, but neither the first game nor its time bar has started.
    EXPECT_EQ(container->timerProgress(), 0);
    tap(engine.unitSize() / 2);
    EXPECT_FALSE(endless->isIntroShown());
    EXPECT_TRUE(container->game().hasStarted());
    EXPECT_EQ(startCount(), 1);
    run(100);
    // Closing the introduction uses the tap up; passed on, it would have scored in the game
    // beneath.
    EXPECT_EQ(container->score, 0) << "the tap that closed it was not played";

    loseRun();
    // Continuing from the finale begins a new run in the same dialog, and that one skips the
    // introduction.
    tap(container->child("continue"));
    run(1000);
    EXPECT_FALSE(endless->isIntroShown()) << "once is enough";
    EXPECT_TRUE(container->game().hasStarted());

    container->remove();
    run(100);
    endless = openMode();
    // A newly opened dialog introduces itself again. Left alone, the text is still there after 8 s
    // and gives way by 9.5 s.
    run(8000);
    EXPECT_TRUE(endless->isIntroShown());
    run(1500);
    EXPECT_FALSE(endless->isIntroShown());
    EXPECT_TRUE(container->game().hasStarted());
}

TEST_F(EndlessModeTest, GamesAreDrawnFromTheEpisodesReachedWithoutAVariationAndBeginOnce) {
    const std::vector<std::string> all = minigames::minigameClassNames(game);
    ASSERT_GE(all.size(), 18u);
    // Pairs of episode reached and number of games open: episodes 0 and 1 both open the first
    // three, 4 opens twelve and 9 opens eighteen. The names are listed in the order in which they
    // open.
    for (const auto& [reached, drawable] : {std::pair{0, 3}, {1, 3}, {4, 12}, {9, 18}}) {
        game.player().unlockedEpisode = reached;
        platform.playedSamples.clear();
        open({"RandomGame"});
        std::set<std::string> drawn;
        for (int played = 1; played <= 40; ++played) {
            run(1000);
            const MinigameNode& current = container->game();
            ASSERT_TRUE(current.hasStarted());
            // The count of starts must equal the number of games played so far, so a game that
            // began twice or not at all shows up at once.
            EXPECT_EQ(startCount(), played) << "every game begins once";
            EXPECT_FALSE(current.variation.has_value()) << current.className();
            drawn.emplace(current.className());
            winGame();
        }
        const auto isDrawable = [&](const std::string& name) {
            // The search covers the first drawable names only and returns the end of that range
            // for a game that should still be closed.
            return std::find(all.begin(), all.begin() + drawable, name) != all.begin() + drawable;
        };
        EXPECT_TRUE(std::ranges::all_of(drawn, isDrawable)) << reached;
        // Without this check a draw that kept to the early games would pass. Either of the last
        // two will do, since chance may leave one out.
        EXPECT_TRUE(drawn.contains(all[drawable - 1]) || drawn.contains(all[drawable - 2])) << reached;
        container->remove();
        run(100);
    }
}

TEST_F(EndlessModeTest, TheLastOfTenRowsStandsOnScreenInsideThePanelOnAWideScreenAndASquarerOne) {
    HighScores full(saveFolder.path(), 10, 8, engine.log);
    // Nine entries of 100 leave one row free. The single win below earns far less than 100 and so
    // fills the tenth and last.
    for (int i = 0; i < 9; ++i) full.add({"BEST", 100});
    full.save(engine.log);
    for (const auto& [width, height] : {std::pair{1280, 720}, {1024, 768}}) {
        resizeWindow(width, height);
        open({"RandomGame"});
        winGame();
        loseRun();
        // The keyboard appears for a listed run, so this confirms that the tenth row really is
        // there.
        ASSERT_TRUE(container->getChild("keyboard"));
        // The panel's bottom border is drawn this high; a row on it would stand on the frame.
        const double panelBottom = container->child("panel").screenBounds().bottom() - 100;
        container->child("finale").forEachDescendant<GameNode>([&](const GameNode& part) {
            EXPECT_LE(part.screenBounds().bottom(), engine.getUnitHeight() + 1) << part.toString();
        });
        int rowParts = 0;
        container->child("finale").forEachDescendant<HighScoreBoard>([&](HighScoreBoard& board) {
            board.forEachDescendant<Label>([&](const Label& label) {
                // The keys are labels inside the board as well, but they are not rows.
                if (label.ancestor<NameKeyboard>()) return;
                ++rowParts;
                EXPECT_LE(label.screenBounds().bottom(), panelBottom) << width << "x" << height << " " << label.text();
            });
        });
        // Ten rows with a score and a name each make twenty labels; fewer would mean that the
        // checks above had passed over missing rows.
        EXPECT_GE(rowParts, 20);
        container->remove();
        run(100);
    }
}

TEST_F(EndlessModeTest, EveryRowIsDrawnAtOneSizeAndAPanelWithoutKeyboardIsAsWideAsItsRows) {
    HighScores shown(saveFolder.path(), 10, 8, engine.log);
    // Names and scores of very different widths, so that a size fitted row by row would differ
    // from row to row.
    for (const auto& [name, score] : std::vector<std::pair<std::string, int>>{
             {"WWWWWWWW", 2500}, {"MARGOT", 1200}, {"ZED", 120}, {"KIT", 12}, {"Q", 5}})
        shown.add({name, score});
    shown.save(engine.log);
    for (const auto& [width, height] : {std::pair{1280, 720}, {1024, 768}}) {
        // A listed run has the keyboard beside the rows; an unlisted one has the rows alone, and
        // just then is the panel's width compared with them.
        for (const bool listed : {true, false}) {
            resizeWindow(width, height);
            open({"RandomGame"});
            if (listed) winGame();
            loseRun();
            ASSERT_EQ(container->getChild("keyboard") != nullptr, listed);
            // Fills the new row with the widest name that the keyboard allows.
            for (int i = 0; listed && i < 8; ++i) tap(container->child("key_W"));
            std::set<double> sizes;
            double rowsRight = 0;
            container->child("finale").forEachDescendant<Label>([&](const Label& label) {
                if (!label.ancestor<HighScoreBoard>() || label.ancestor<NameKeyboard>() || label.name == "heading" ||
                    label.name == "underscore")
                    return;
                // Rounded to hundredths, so that tiny differences in the arithmetic do not count
                // as different sizes.
                sizes.insert(std::round(label.textLayout().size * 100) / 100);
                rowsRight = std::max(rowsRight, label.screenBounds().right());
            });
            EXPECT_EQ(sizes.size(), 1u) << width << "x" << height << " listed " << listed << ": every score and name";
            if (!listed) {
                // The gap to the right of the widest row may be at most a tenth of the screen's
                // height.
                EXPECT_LT(container->child("panel").screenBounds().right() - rowsRight, 0.1 * engine.getUnitHeight())
                    << width << "x" << height;
            }
            container->remove();
            run(100);
        }
    }
}

TEST_F(EndlessModeTest, TheLongestWidestNameStaysInsideItsFieldAndEveryKeyShowsWhatItTypes) {
    open({"RandomGame"});
    winGame();
    loseRun();
    for (int i = 0; i < 8; ++i) tap(container->child("key_W"));
    // The ninth letter must be ignored: the search below looks for exactly eight.
    tap(container->child("key_W"));
    const Rect field = container->child("name_field").screenBounds();
    int names = 0;
    container->child("finale").forEachDescendant<Label>([&](const Label& label) {
        if (label.text() != "WWWWWWWW") return;
        ++names;
        const Rect drawn = label.screenBounds();
        // The label's box is upright, so two opposite corners inside the field put the whole box
        // inside.
        EXPECT_TRUE(field.contains({drawn.x, drawn.y}) && field.contains({drawn.right(), drawn.bottom()}))
            << drawn.x << "," << drawn.y << " " << drawn.width << "x" << drawn.height << " in " << field.x << ","
            << field.y << " " << field.width << "x" << field.height;
    });
    EXPECT_EQ(names, 2) << "the name and its glow";

    container->child("keyboard").forEachDescendant<Button>([&](Button& key) {
        bool labelled = false;
        key.forEachDescendant<Label>(
            [&](const Label& label) { labelled |= label.text().find_first_not_of(' ') != std::string::npos; });
        // A key without a visible letter has to show a picture of its own instead of the plain key
        // image.
        if (!labelled) {
            EXPECT_NE(key.imageId(), "letter:secret") << key.name << " shows nothing";
        }
    });
}

TEST_F(EndlessModeTest, ARunLeftByTheBackButtonKeepsItsEntryWithoutAName) {
    open({"RandomGame"});
    winGame();
    loseRun();
    const std::string saved = readFile(file).value_or("");
    ASSERT_THAT(saved, testing::HasSubstr("secretScores[1].name = \"\"\n"));
    // The typed letter is given up when the run is left by the back button; the entry saved at the
    // end of the run stands unchanged.
    tap(container->child("key_A"));
    tap(container->child("leave"));
    ASSERT_TRUE(runUntil([&] { return !container; }));
    EXPECT_EQ(readFile(file), saved);
}

TEST_F(EndlessModeTest, ARowShowsItsScoreInTheWordsOfTheScoreCaptionAndAnUnreadableScoreComesLastAsOne) {
    // The better score stands second in the file and the other is a word, so the list must both
    // sort and cope with it.
    write(
        "secretScores = secretScores or {}\nsecretScores[1] = {name = \"ODD\", score = \"lots\"}\n"
        "secretScores[2] = {name = \"BEST\", score = 1234}\n");
    open({"RandomGame"});
    winGame();
    loseRun();
    std::vector<std::string> rows;
    container->child("finale").forEachDescendant<HighScoreBoard>([&](HighScoreBoard& board) {
        board.forEachDescendant<Label>([&](const Label& label) {
            if (!label.ancestor<NameKeyboard>() && label.name != "heading") rows.push_back(label.text());
        });
    });
    // Each row gives two labels, score first. At least four are needed for the first pair and the
    // last pair to be different rows; the run's own row lies between them.
    ASSERT_GE(rows.size(), 4u);
    EXPECT_THAT(std::vector(rows.begin(), rows.begin() + 2), testing::ElementsAre("Score 1,234", "BEST"));
    EXPECT_THAT(std::vector(rows.end() - 2, rows.end()), testing::ElementsAre("Score 1", "ODD"));
}

TEST_F(EndlessModeTest, AHostileFileGivesUpWhatIsSoundInItAndNoMore) {
    // Mixes a function call, stray bytes, an enormous index, a number out of range, a name that is
    // too long and a string that is never closed with entries that can still be used.
    const std::string hostile =
        "OV.savePlayer()\nsecretScores = secretScores or {}\nsecretScores[1] = 5\n\x01\xff{{{{\n"
        "secretScores[2000000000] = {name = \"FAR\", score = 7}\n"
        "secretScores[2] = {name = \"%s\\rTOO LONG A NAME\", score = \"9\", games = 1e300}\n"
        "secretScores[3] = secretScores[3] or {}\nsecretScores[3].name = \"CUT\nsecretScores[3].score = 8\n";
    ASSERT_FALSE(writeFileAtomically(file, hostile));
    std::vector<std::string> warnings;
    // The output writes into a local list, so it has to be taken off again before the test
    // returns.
    engine.log.outputs.push_back([&](Log::Priority priority, std::string_view message) {
        if (priority == Log::Priority::Warning) warnings.emplace_back(message);
    });
    HighScores scores(saveFolder.path(), 3, 8, engine.log);
    EXPECT_THAT(warnings, testing::ElementsAre(testing::HasSubstr("secretscores.dat' are damaged: secretScores:1: ")));
    EXPECT_EQ(readFile(saveFolder.path() + "/secretscores.damaged1.dat"), hostile) << "kept, for it was not all read";
    std::vector<std::string> rows;
    for (const auto& entry : scores.entries())
        rows.push_back(entry.name + "=" + std::to_string(entry.score.value_or(-1)));
    // Entry 3 loses its unclosed name but keeps 8, and the far index is read like any other. Entry
    // 2 has its name cleaned and cut to eight characters; its score is a quoted "9", which is not
    // taken as a number, so it has none and comes last.
    EXPECT_THAT(rows, testing::ElementsAre("=8", "FAR=7", "TOO LONG=-1"));

    // The list holds three. The first 7 goes behind the equal FAR, to index 2, and pushes out the
    // entry without a score; the second 7 would come behind both and finds no place.
    EXPECT_EQ(scores.add({"", 7}), 2u);
    EXPECT_EQ(scores.add({"", 7}), std::nullopt);

    scores.save(engine.log);
    HighScores rewritten(saveFolder.path(), 3, 8, engine.log);
    EXPECT_EQ(rewritten.entries().size(), 3u);
    // The count is still the one warning from the first reading, so reading the rewritten file
    // added none.
    EXPECT_EQ(warnings.size(), 1u) << "a file the game wrote reads without damage";
    engine.log.outputs.pop_back();
}

TEST_F(EndlessModeTest, AFileThatCannotBeReadAtAllIsSetAsideAndTheScoresStartAgain) {
    const std::string aside = saveFolder.path() + "/secretscores.damaged1.dat";
    // The two kinds of damage are a sparse file of 64 GiB, far too large to load, and a folder
    // where the file should be. The plus signs turn the lambdas into plain function pointers,
    // which gives the list a single type.
    for (const auto damage : {+[](const std::string& path) { return makeSparseFile(path, off_t(64) << 30); },
                              +[](const std::string& path) { return std::filesystem::create_directory(path); }}) {
        std::filesystem::remove_all(file);
        ASSERT_TRUE(damage(file));
        HighScores scores(saveFolder.path(), 3, 8, engine.log);
        EXPECT_TRUE(scores.entries().empty());
        scores.add({"NEW", 5});
        // A false result means that nothing went wrong. Saving works because the damaged file or
        // folder has already been moved out of the way.
        EXPECT_FALSE(scores.save(engine.log));
        EXPECT_EQ(HighScores(saveFolder.path(), 3, 8, engine.log).entries().size(), 1u);
        EXPECT_TRUE(std::filesystem::exists(aside));
        // The next pass expects the same name, damaged1, so the copy must not stay behind.
        std::filesystem::remove_all(aside);
    }
}

/// The processor time that this thread has used, which other processes on the machine do not add to.
double threadCpuSeconds() {
    timespec now{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

TEST_F(EndlessModeTest, ManyScoresAreReadInTimeThatGrowsWithTheirNumberAlone) {
    // Eight times the entries take about eight times as long; a reader that walked the list again for each line would
    // take sixty-four times. The ratio of the quickest of several reads, taken in turns and timed by the processor time
    // of this thread alone, is checked rather than a time, so that a slow or busy machine slows both alike.
    struct Scores {
        Scores(Log& log, int count) : count(count) {
            // The list is made as long as the number of entries, so none is dropped before the
            // file is written.
            HighScores many(folder.path(), count, 8, log);
            for (int score = 1; score <= count; ++score) many.add({"RUN", score, 1});
            EXPECT_FALSE(many.save(log));
        }
        void read(Log& log) {
            const double start = threadCpuSeconds();
            // Reads the long file into a list of ten. The whole file still has to be gone through,
            // as the best score was added last and must come out in front.
            const HighScores scores(folder.path(), 10, 8, log);
            // The smallest time is the one least disturbed by caches and interruptions.
            quickest = std::min(quickest, threadCpuSeconds() - start);
            EXPECT_EQ(scores.entries().size(), 10u);
            EXPECT_EQ(scores.entries().front().score, count);
        }
        TemporaryFolder folder;
        int count;
        double quickest = std::numeric_limits<double>::infinity();
    };
    Scores few(engine.log, 750), many(engine.log, 6000);
    // Taking turns spreads any slow spell of the machine over both sizes.
    for (int round = 0; round < 9; ++round) {
        few.read(engine.log);
        many.read(engine.log);
    }
    // A damaged copy would mean that the reader had given up on part of the long file, and the
    // timing would then say nothing.
    EXPECT_FALSE(std::filesystem::exists(many.folder.path() + "/secretscores.damaged1.dat"));
    // The bound of 32 lies well above the expected 8 and at half of the 64 of a reader that starts
    // over for each line.
    EXPECT_LT(many.quickest / few.quickest, 32)
        << few.quickest << " s for 750 entries, " << many.quickest << " s for 6000";
}

TEST_F(EndlessModeTest, AScoreThatCannotBeSavedIsShownAsSuch) {
    open({"RandomGame"});
    winGame();
    {
        // Writing fails as long as this object lives. The block ends before the player continues,
        // so the later save has room again.
        const FullDisk full;
        loseRun();
        EXPECT_TRUE(scene().getChild("save_failure"));
    }
    EXPECT_FALSE(fileExists(file));
    // The notice goes away by itself, without an answer from the player.
    ASSERT_TRUE(runUntil([&] { return !scene().getChild("save_failure"); }));
    tap(container->child("continue"));
    EXPECT_TRUE(fileExists(file)) << "saved again when the run is left";
}

}  // namespace
}  // namespace cw
