/*
 * Checks that a player's progress comes back from disk after a full disk, a killed process or an
 * edited file, and that the counts in it stay in range. The fixture tests change or overwrite the
 * saved state and build a second Player from the same game, which reads the save directory, so
 * they compare what reached the disk. The Profile tests skip the disk and hand a parsed table
 * straight to the profile, which counts its own repairs. Interpolation of difficulty values is
 * tested at the end and needs no game.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <limits>

#include <fmt/core.h>

#include "core/Expression.h"
#include "game/Difficulty.h"
#include "game/Player.h"
#include "support/Data.h"
#include "support/Disk.h"
#include "support/GameTest.h"

namespace cw {
namespace {

using PlayerTest = GameTest;

TEST_F(PlayerTest, KeepsTheLastAnswerToEachQuestion) {
    EXPECT_EQ(tryParse(game, "isChosen('Q', 'yes')"), Value(false));
    game.player().setMessageChoice("Q", "no");
    game.player().setMessageChoice("Q", "yes");
    // With a true left side, the expression yields its right side, so one result proves both the
    // match and the stored text.
    EXPECT_EQ(tryParse(game, "isChosen('Q', 'yes') and player:getMessageChoice('Q')"), Value("yes"));
    EXPECT_THROW(game.player().setMessageChoice(5, "yes"), Fault);
    // The player keeps the last answer, but the log keeps both, in the order given.
    EXPECT_THAT(readFile(game.saveDir() + "/analytics.log").value(), testing::ContainsRegex("Q_no.*Q_yes"));
}

TEST_F(PlayerTest, IsSavedFromStatementTextAndComesBack) {
    game.player().unlockedShift = 5;
    game.player().addUpgrade("upgrade_tip1");
    game.player().upgradeVariations["wall"] = "mint";
    Expression::compileStatements("player.properties.hasSeenIntro = true OV.savePlayer()").value().evaluate(game);

    // This 6 must not reach the file. The failed save has to leave the earlier profile whole,
    // which is why the reload below finds 5.
    game.player().unlockedShift = 6;
    {
        const FullDisk full;
        EXPECT_FALSE(game.player().save());
    }
    EXPECT_TRUE(game.player().saveError());

    const Player loaded(game);
    EXPECT_EQ(loaded.loadOutcome(), ProfileStore::Outcome::Loaded);
    EXPECT_EQ(loaded.unlockedShift, 5);
    EXPECT_TRUE(loaded.hasUpgrade("upgrade_tip1"));
    EXPECT_EQ(loaded.getUpgradeVariations("wall"), "mint");
    EXPECT_EQ((*loaded.properties)["hasSeenIntro"], Value(true));
}

TEST_F(PlayerTest, OutlivesBeingKilledAtAnyMomentOfSaving) {
    Player& player = game.player();
    ASSERT_TRUE(player.save());
    // Each round lets the child run 373 microseconds longer, from 0 up to 14547, so that the kills
    // land at different points of a save.
    for (int round = 0; round < 40; ++round) {
        int reports[2];
        ASSERT_EQ(::pipe(reports), 0);
        const pid_t saver = ::fork();
        ASSERT_GE(saver, 0);
        // The child stays in this loop until it is killed or exits, so it never runs the parent's
        // checks. It reports a number after save has returned, so a number in the pipe is one
        // already saved.
        while (saver == 0) {
            ++player.money;
            if (!player.save() || ::write(reports[1], &player.money, sizeof(int)) < 0) ::_exit(1);
        }
        ::close(reports[1]);
        ::usleep(round * 373);
        ::kill(saver, SIGKILL);
        ::waitpid(saver, nullptr, 0);
        // Stands if the child dies before its first report; the profile saved before the loop
        // covers that case.
        int lastSaved = player.money;
        // Keeps the last number reported. The loop ends because both write ends are gone: the
        // parent closed its own, and the child is dead.
        while (::read(reports[0], &lastSaved, sizeof(int)) > 0) {
        }
        ::close(reports[0]);

        const Player loaded(game);
        ASSERT_EQ(loaded.loadOutcome(), ProfileStore::Outcome::Loaded);
        // The kill may fall between a save and its report: with 12 reported and 13 saved, 13 is
        // right.
        ASSERT_GE(loaded.money, lastSaved);
        // The next child counts on from what is on disk. Starting lower, an old and higher number
        // could pass for a new save.
        player.money = loaded.money;
    }
}

TEST(Profile, KeepsWhatCanBeReadOfAnEditedProfile) {
    // Each damage is appended to this text, and a key given twice takes its later value, so "money
    // = -7" replaces the 50 and then reads as 0.
    const std::string sound = "episode = 2, money = 50, trophies = {'TROPHY_2'}, levels = {ward_1 = {stars = 2}}";
    // Each damage, what the profile reads as then, with its repairs.
    const std::tuple<std::string, std::string, int> cases[] = {
        {"money = 3000000000", "2 999999999 TROPHY_2 ward_1:2", 1},
        {"money = -7, patientsServed = 2147483647", "2 0 TROPHY_2 ward_1:2", 2},
        {"episode = 'one'", "1 50 TROPHY_2 ward_1:2", 1},
        {"episode = 2.5, money = true", "2 0 TROPHY_2 ward_1:2", 2},
        {"trophies = {1, 'TROPHY_3', {}}", "2 50 TROPHY_3 ward_1:2", 2},
        {"trophies = 'TROPHY_3'", "2 50  ward_1:2", 1},
        {"levels = {ward_1 = {stars = 'many', score = 1e300}, [7] = {}, ward_2 = 3}", "2 50 TROPHY_2 ward_1:0", 4},
        {"upgradeVariations = {wall = 5, door = 'oak'}, properties = 4", "2 50 TROPHY_2 ward_1:2", 2},
        {"difficultyFrac = 'hard', seenTutorials = false", "2 50 TROPHY_2 ward_1:2", 2},
        {"levels = {ward_1 = {stars = 2, diamond = 'x', guineaPig = 5}}", "2 50 TROPHY_2 ward_1:2", 2},
        {"episode = 0, shift = 0, room = -3", "1 50 TROPHY_2 ward_1:2", 4},
    };
    for (const auto& [damage, expected, repairs] : cases) {
        int counted = -1;
        // In the case with four repairs to levels, they are the text for stars, the huge score,
        // the entry under 7 and the 3 in place of a record. The record of ward_1 stays, with 0
        // stars.
        const Profile profile = Profile::fromTable(valueOf("{" + sound + ", " + damage + "}").table(), &counted);
        std::string read = std::to_string(profile.episode) + " " + std::to_string(profile.money) + " ";
        for (const std::string& trophy : profile.trophies) read += trophy;
        for (const auto& [name, record] : profile.levels) read += " " + name + ":" + std::to_string(record.stars);
        EXPECT_EQ(read, expected) << damage;
        EXPECT_EQ(counted, repairs) << damage;
        EXPECT_TRUE(profile.properties) << damage;
        EXPECT_LE(profile.patientsServed, Profile::largestCount);
        EXPECT_GE(std::min({profile.episode, profile.shift, profile.room}), 1) << damage;
        for (const auto& [name, record] : profile.levels) EXPECT_FALSE(record.diamond || record.guineaPig) << damage;
    }
    // Starting at -1 shows that a 0 was really written.
    int counted = -1;
    Profile::fromTable(valueOf("{" + sound + "}").table(), &counted);
    EXPECT_EQ(counted, 0);
}

TEST(Profile, CountsStayInRange) {
    int count = Profile::largestCount - 1;
    Profile::addTo(count, 5);
    EXPECT_EQ(count, Profile::largestCount);
    // The plain sum would overflow an int, so the limit has to hold without computing it that way.
    Profile::addTo(count, std::numeric_limits<int>::max());
    EXPECT_EQ(count, Profile::largestCount);
    Profile::addTo(count, -Profile::largestCount - 10);
    EXPECT_EQ(count, 0);
}

TEST_F(PlayerTest, AProfileReadInPartKeepsTheRestAndACopy) {
    const std::string edited = "return { episode = 'one', unlockedEpisode = 3, money = 3000000000 }";
    ASSERT_FALSE(writeFileAtomically(game.saveDir() + "/profile.dat", edited));
    const Player loaded(game);
    EXPECT_EQ(loaded.loadOutcome(), ProfileStore::Outcome::Repaired);
    // Each field is repaired by itself: the text becomes 1, the sound 3 stays, and the money stops
    // at the limit.
    EXPECT_EQ(std::tuple(loaded.episode, loaded.unlockedEpisode, loaded.money),
              std::tuple(1, 3, Profile::largestCount));
    EXPECT_EQ(readFile(game.saveDir() + "/profile.damaged1.dat"), edited);
}

TEST_F(PlayerTest, AProfileThatLoadsCanBeSaved) {
    const std::string path = game.saveDir() + "/profile.dat";
    // Records of levels that the game does not have, each of which grows as it is saved in full.
    std::string records = "return { money = 7, levels = { ward_1 = {stars = 2},";
    // Doubled braces are literal ones to fmt. An entry takes 25 bytes, so the records come to
    // 750000 bytes.
    for (int i = 0; i < 30000; ++i) records += fmt::format("L{:05}={{stars=1,score=1}},", i);
    ASSERT_FALSE(writeFileAtomically(path, records + "} }"));
    {
        Player loaded(game);
        EXPECT_EQ(loaded.loadOutcome(), ProfileStore::Outcome::Repaired);
        EXPECT_THAT(loaded.levels, testing::ElementsAre(testing::Key("ward_1")));
        EXPECT_TRUE(loaded.save());
        EXPECT_TRUE(loaded.save());
    }
    // A profile that would grow past what a file can hold only once it is saved is damaged.
    const std::string almostFull = "return { levels = { ward_1 = {} }, properties = { note = '" +
                                   std::string(maxSavedFileBytes - 300, 'x') + "' } }";
    // The text around the x's takes 63 bytes, so the file itself is still 237 bytes under the
    // limit.
    ASSERT_FALSE(writeFileAtomically(path, almostFull));
    Player loaded(game);
    EXPECT_EQ(loaded.loadOutcome(), ProfileStore::Outcome::RestoredPrevious);
    EXPECT_EQ(loaded.money, 7);
    EXPECT_TRUE(loaded.save());
}

TEST(Difficulty, InterpolatesEachLevelAndHoldsAtTheEnds) {
    using Numbers = std::vector<double>;
    const Value flat = valueOf("{[0] = 10, [100] = 30}");
    // A fraction runs over the span of the keys: 10 + 0.25 * 20 = 15. Beyond either end the end
    // value holds.
    EXPECT_EQ(getInterpolatedEmbedValue(flat, Numbers{0.25}), 15);
    EXPECT_EQ(getInterpolatedEmbedValue(flat, Numbers{2}), 30);
    EXPECT_EQ(getInterpolatedEmbedValue(flat, Numbers{-1}), 10);
    // The inner table gives 2 halfway from 1 to 3, and halfway from 2 to 5 is 3.5.
    EXPECT_EQ(getInterpolatedEmbedValue(valueOf("{[0] = {[0] = 1, [1] = 3}, [1] = 5}"), Numbers{0.5, 0.5}), 3.5);
    EXPECT_EQ(getInterpolatedEmbedValueByValue(flat, Numbers{50}), 20);
    // Here numbers are on the scale of the keys. With none given the result is that for 1: 10 + 20
    // * 1 / 100.
    EXPECT_DOUBLE_EQ(getInterpolatedEmbedValueByValue(flat, {}), 10.2);
    for (const char* bad : {"{}", "{a = 1}", "'x'"}) EXPECT_THROW(getInterpolatedEmbedValue(valueOf(bad), {}), Fault);
}

}  // namespace
}  // namespace cw
