/*
 * Checks the pharmacy's level data against tables of planned numbers, then plays two shifts to
 * test the helper and the printer. The data tests build each level's description without opening a
 * scene and read its list of triggers, one entry per customer. The pacing table also fixes the
 * order of levels for the treatment mix, so its rows and the columns of the mix must be changed
 * together. The played tests go through startShift, which lets the shift run for a moment before
 * anything is tapped.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <numeric>

#include "core/Convert.h"
#include "game/level/Tray.h"
#include "game/objects/IngredientButton.h"
#include "support/LevelTest.h"

namespace cw {
namespace {

using testing::ElementsAre;
using Names = std::vector<std::string>;
using Numbers = std::vector<int>;

// The total includes the opening delay of 500. Level "1" has 11 customers and 91500 in all, which
// leaves 91000 for the ten later delays, or 9100 on average, within its 6000 to 10000.
struct Pacing {
    const char* level;
    int customers;
    int totalDelay;
    /// Of the delays after the first.
    int shortest;
    int longest;
};

/// In the order of play. The star thresholds are fitted to this pace and to the mix below.
constexpr Pacing pacings[] = {
    {"1", 11, 91500, 6000, 10000},   {"c1", 18, 141500, 6000, 10000}, {"2", 13, 103500, 3000, 12000},
    {"3", 17, 139500, 6000, 10000},  {"c2", 18, 149500, 6000, 10000}, {"4", 21, 159500, 6000, 10000},
    {"5", 24, 206500, 6000, 12000},  {"c3", 26, 193000, 500, 12000},  {"6", 26, 225500, 6000, 12000},
    {"7", 28, 236500, 6000, 12000},  {"8", 30, 260500, 8000, 12000},  {"9", 32, 274500, 3000, 14000},
    {"c5", 30, 200500, 2000, 15000}, {"10", 34, 289500, 3000, 12000},
};

class PharmacyTest : public LevelTest {
protected:
    // The level has to exist in the globals, since the result of the search is dereferenced
    // unchecked.
    std::vector<Value> spawnList(const std::string& level) {
        const LevelDescription description =
            LevelDescription::ofShift(game, *LevelId::find(game.globals, "pharmacy_" + level));
        return (*description.fields)["triggers"].table().list();
    }
    // An entry without the field counts as 0, so the result keeps one number per customer and
    // positions still match the spawn list.
    Numbers column(const std::string& level, std::string_view field) {
        Numbers numbers;
        for (const Value& entry : spawnList(level)) numbers.push_back(fieldOf(entry.table(), field, 0));
        return numbers;
    }
    void startShift(const std::string& level) {
        game.scenes().showScene<LevelScene>({{"level", "pharmacy_" + level}, {"startShift", true}});
        run(1000);
    }
    int onTray(std::string_view product) { return level().getTray(hero())->countProduct(product); }
};

TEST_F(PharmacyTest, CustomersComeAtThePlannedPace) {
    std::map<int, int> storyDelays;
    for (const Pacing& pacing : pacings) {
        SCOPED_TRACE(pacing.level);
        Numbers delays = column(pacing.level, "delay");
        // Stops the test on a wrong count, so that front() and erase() below are not reached with
        // an empty list.
        ASSERT_EQ(std::ssize(delays), pacing.customers);
        EXPECT_EQ(std::reduce(delays.begin(), delays.end()), pacing.totalDelay);
        EXPECT_EQ(delays.front(), 500);
        delays.erase(delays.begin());
        EXPECT_EQ(std::ranges::min(delays), pacing.shortest);
        EXPECT_EQ(std::ranges::max(delays), pacing.longest);
        // This holds for "c3" alone, whose 500 is expected at the very end. Anywhere else in the
        // list it would fail the lower bound of 2000 below.
        if (pacing.shortest == 500) delays.pop_back();
        for (const int delay : delays) {
            EXPECT_TRUE(delay >= 2000 && delay % 1000 == 0) << delay;
            // Adds 1 for a story level and 0 for a challenge, whose name starts with 'c', so the
            // two totals at the end cover story levels only.
            storyDelays[delay] += pacing.level[0] != 'c';
        }
    }
    EXPECT_EQ(storyDelays[8000], 96);
    EXPECT_EQ(storyDelays[10000], 64);
}

TEST_F(PharmacyTest, TreatmentsComeInByTurnsAndInThePlannedMix) {
    // By first appearance, each with how often every level asks for it.
    const std::vector<std::pair<std::string, Numbers>> mix{
        {"take_blood", {2, 4, 2, 3, 2, 4, 5, 4, 8, 7, 8, 8, 8, 10}},
        {"search_meds", {3, 5, 5, 1, 1, 3, 3, 9, 1, 3, 3, 4, 0, 3}},
        {"question", {3, 2, 3, 0, 0, 0, 0, 0, 2, 1, 3, 1, 0, 4}},
        {"firstaid", {2, 3, 2, 3, 4, 3, 3, 4, 3, 4, 1, 2, 6, 4}},
        {"eyedrops", {1, 2, 2, 2, 2, 4, 3, 3, 2, 4, 4, 4, 2, 4}},
        {"bandages", {0, 3, 1, 1, 2, 2, 0, 0, 1, 2, 1, 4, 4, 0}},
        {"pill222", {0, 1, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 1, 2}},
        {"pill123", {0, 1, 2, 4, 4, 3, 1, 2, 1, 2, 1, 2, 2, 3}},
        {"fillup2", {0, 0, 0, 2, 2, 1, 1, 2, 1, 0, 0, 0, 2, 2}},
        {"fillup1", {0, 0, 0, 1, 1, 0, 2, 3, 0, 1, 0, 0, 1, 0}},
        {"pill111", {0, 0, 0, 1, 1, 3, 2, 1, 0, 0, 1, 1, 0, 0}},
        {"fillup3", {0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 1, 1}},
        {"cooling", {0, 0, 0, 0, 1, 1, 2, 0, 3, 3, 1, 2, 4, 2}},
        {"pill333", {0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 1}},
        {"pillbox", {0, 0, 0, 0, 0, 1, 0, 1, 2, 1, 1, 1, 1, 3}},
        {"vial2", {0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 1, 1}},
        {"vial1", {0, 0, 0, 0, 0, 1, 2, 1, 1, 0, 3, 2, 1, 0}},
        {"recipe", {0, 0, 0, 0, 0, 0, 3, 1, 4, 3, 5, 5, 5, 2}},
        {"make_pills", {0, 0, 0, 0, 0, 0, 0, 0, 3, 3, 3, 2, 0, 5}},
    };
    std::map<std::string, Numbers> asked;
    Names firstSeen;
    // The index picks both the level and the column of the mix: column 1 is "c1", where
    // "take_blood" is asked for 4 times.
    for (std::size_t i = 0; i < std::size(pacings); ++i) {
        for (const Value& entry : spawnList(pacings[i].level)) {
            const Names todo = fieldOf(entry.table(), "todo", Names());
            EXPECT_TRUE(todo.size() == 1 || (todo.size() == 2 && todo[0] != todo[1])) << pacings[i].level;
            for (const std::string& id : todo) {
                // A new treatment starts with a zero for each level, while a known one keeps its
                // counts, as try_emplace leaves an existing entry alone.
                const auto [counts, isNew] = asked.try_emplace(id, std::size(pacings));
                if (isNew) firstSeen.push_back(id);
                ++counts->second[i];
            }
        }
    }
    // With fewer treatments than planned, the loop below would read past the end of firstSeen.
    ASSERT_EQ(firstSeen.size(), mix.size());
    for (std::size_t i = 0; i < mix.size(); ++i) EXPECT_EQ(std::pair(firstSeen[i], asked[firstSeen[i]]), mix[i]);
}

TEST_F(PharmacyTest, TheChallengesSetHeartsAndBunchCustomers) {
    EXPECT_THAT(column("c1", "hearts"), ElementsAre(1, 2, 2, 3, 2, 1, 2, 3, 2, 3, 2, 2, 1, 1, 3, 1, 3, 2));
    EXPECT_THAT(column("c3", "hearts"),
                ElementsAre(4, 5, 4, 5, 4, 4, 5, 4, 7, 4, 7, 2, 7, 6, 4, 5, 7, 4, 4, 6, 4, 7, 4, 5, 4, 4));
    const Numbers delays = column("c5", "delay");
    // Skips the opening delay, which at 500 would be counted as one more bunched customer.
    EXPECT_EQ(std::count_if(delays.begin() + 1, delays.end(), [](int delay) { return delay <= 3000; }), 10);
}

TEST_F(PharmacyTest, PemmyMixesPillsOntoTheHeroinesTrayButLeavesHerTheEyedrops) {
    startShift("c2");
    EXPECT_EQ(object<Character>("pemmy").walkSpeed, 2800);
    for (const char* jar : {"pill1", "pill2", "pill3"}) tap(object(jar));
    // The taps on the jars must leave the heroine idle, although the mixed pills end up on her
    // tray.
    EXPECT_FALSE(tasks().hasTasks(hero()));
    run(1000);
    // The three pills count as one product, named by its ingredients joined in order.
    EXPECT_EQ(onTray("#pill1#pill2#pill3"), 1);
    tap(object("eyedrops"));
    EXPECT_TRUE(tasks().hasTasks(hero()));

    // Her errands come on top of the room's own hooks, and leave the printer printing.
    auto& printer = object<IngredientButton>("printer");
    printer.setIngredientState(IngredientButton::State::Inactive);
    // The printer has to leave the inactive state by itself, with no tap and no errand for it.
    run(100);
    EXPECT_EQ(printer.state(), IngredientButton::State::Prepare);
}

TEST_F(PharmacyTest, ThePrinterNeedsAMomentBetweenPrescriptions) {
    startShift("5");
    auto& printer = object<IngredientButton>("printer");
    tap(printer);
    runQueueOf(hero());
    // A moment after the first prescription the printer is still preparing but stays in sight. The
    // further 2000 give it time to be ready for the second tap.
    run(1000);
    EXPECT_EQ(printer.state(), IngredientButton::State::Prepare);
    EXPECT_TRUE(printer.visible);
    run(2000);
    tap(printer);
    runQueueOf(hero());
    // Both prescriptions have to be on the tray, so a second tap that came too early would show up
    // here as 1.
    EXPECT_EQ(onTray("#recipe"), 2);
}

}  // namespace
}  // namespace cw
