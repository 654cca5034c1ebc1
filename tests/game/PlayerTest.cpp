#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "core/Expression.h"
#include "game/Difficulty.h"
#include "game/Player.h"
#include "support/Data.h"
#include "support/GameTest.h"

namespace cw {
namespace {

using PlayerTest = GameTest;

TEST_F(PlayerTest, KeepsTheLastAnswerToEachQuestion) {
    EXPECT_EQ(tryParse(game, "isChosen('Q', 'yes')"), Value(false));
    game.player().setMessageChoice("Q", "no");
    game.player().setMessageChoice("Q", "yes");
    EXPECT_EQ(tryParse(game, "isChosen('Q', 'yes') and player:getMessageChoice('Q')"), Value("yes"));
    EXPECT_THROW(game.player().setMessageChoice(5, "yes"), Fault);
    EXPECT_THAT(readFile(game.saveDir() + "/analytics.log").value(), testing::ContainsRegex("Q_no.*Q_yes"));
}

TEST_F(PlayerTest, IsSavedFromStatementTextAndComesBack) {
    game.player().unlockedShift = 5;
    game.player().addUpgrade("upgrade_tip1");
    game.player().upgradeVariations["wall"] = "mint";
    Expression::compileStatements("player.properties.hasSeenIntro = true OV.savePlayer()").value().evaluate(game);

    game.player().unlockedShift = 6;
    ASSERT_EQ(::symlink("/dev/full", (game.saveDir() + "/profile.dat.tmp").c_str()), 0);
    EXPECT_FALSE(game.player().save());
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
    for (int round = 0; round < 40; ++round) {
        int reports[2];
        ASSERT_EQ(::pipe(reports), 0);
        const pid_t saver = ::fork();
        ASSERT_GE(saver, 0);
        while (saver == 0) {
            ++player.money;
            if (!player.save() || ::write(reports[1], &player.money, sizeof(int)) < 0) ::_exit(1);
        }
        ::close(reports[1]);
        ::usleep(round * 373);
        ::kill(saver, SIGKILL);
        ::waitpid(saver, nullptr, 0);
        int lastSaved = player.money;
        while (::read(reports[0], &lastSaved, sizeof(int)) > 0) {
        }
        ::close(reports[0]);

        const Player loaded(game);
        ASSERT_EQ(loaded.loadOutcome(), ProfileStore::Outcome::Loaded);
        ASSERT_GE(loaded.money, lastSaved);
        player.money = loaded.money;
    }
}

TEST(Profile, BringsEditedNumbersBackIntoRange) {
    const Value saved =
        valueOf("{money = 2147483647, levels = {a = {stars = 2147483647}, b = {stars = -1, score = -5}}}");
    const Profile profile = Profile::fromTable(saved.table());
    EXPECT_EQ(profile.money, 999'999'999);
    EXPECT_EQ(profile.levels.at("a").stars, 3);
    EXPECT_EQ(profile.levels.at("b"), LevelRecord());
}

TEST(Difficulty, InterpolatesEachLevelAndHoldsAtTheEnds) {
    using Numbers = std::vector<double>;
    const Value flat = valueOf("{[0] = 10, [100] = 30}");
    EXPECT_EQ(getInterpolatedEmbedValue(flat, Numbers{0.25}), 15);
    EXPECT_EQ(getInterpolatedEmbedValue(flat, Numbers{2}), 30);
    EXPECT_EQ(getInterpolatedEmbedValue(flat, Numbers{-1}), 10);
    EXPECT_EQ(getInterpolatedEmbedValue(valueOf("{[0] = {[0] = 1, [1] = 3}, [1] = 5}"), Numbers{0.5, 0.5}), 3.5);
    EXPECT_EQ(getInterpolatedEmbedValueByValue(flat, Numbers{50}), 20);
    EXPECT_DOUBLE_EQ(getInterpolatedEmbedValueByValue(flat, {}), 10.2);
    for (const char* bad : {"{}", "{a = 1}", "'x'"}) EXPECT_THROW(getInterpolatedEmbedValue(valueOf(bad), {}), Fault);
}

}  // namespace
}  // namespace cw
