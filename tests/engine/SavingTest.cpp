#include <gmock/gmock.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <limits>

#include "core/Convert.h"
#include "core/Log.h"
#include "engine/profile/ProfileStore.h"
#include "engine/profile/SaveFolder.h"
#include "platform/TemporaryFolder.h"
#include "support/Data.h"

namespace cw {
namespace {

using Outcome = ProfileStore::Outcome;
using testing::ElementsAre;

class SavingTest : public testing::Test {
protected:
    SavingTest() {
        log.outputs = {[this](Log::Priority, std::string_view message) { printed = message; }};
    }

    std::string file(const std::string& name) const { return folder.path() + "/" + name; }
    void put(const std::string& name, std::string_view bytes) { ASSERT_FALSE(writeFileAtomically(file(name), bytes)); }

    /// Starts over with a new store, as the next run of the game does. Gives the outcome and the saved day.
    std::pair<Outcome, int> restart() {
        int day = 0;
        store.emplace(folder.path(), "1", log);
        const Outcome outcome = store->load([&](const Table& saved) { day = fieldOf<int>(saved, "day"); });
        return {outcome, day};
    }
    WriteError saveDay(double day) { return store->save({{"day", day}}); }

    TemporaryFolder folder;
    Log log;
    std::string printed;
    std::optional<ProfileStore> store;
};

TEST_F(SavingTest, WritesTheMarkAndMakesFolders) {
    EXPECT_FALSE(saveStringToFile("text", file("a/b/c"), log));
    EXPECT_EQ(readFile(file("a/b/c")), "\xEF\xBB\xBFtext");
    EXPECT_THAT(listFiles(file("a/b")), ElementsAre("c"));
    EXPECT_FALSE(saveStringToFile("text", "", log));
}

TEST_F(SavingTest, AFailedWriteIsReportedAndLeavesTheOldFile) {
    put("scores", "old");
    ASSERT_EQ(::symlink("/dev/full", file("scores.tmp").c_str()), 0);
    EXPECT_EQ(saveStringToFile("new", file("scores"), log), "No space left on device");
    EXPECT_EQ(printed, "Error writing file '" + file("scores") + "': No space left on device");

    EXPECT_EQ(saveStringToFile("new", file("scores/below/a/file"), log), "Not a directory");

    rlimit usual{};
    ::getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit tiny{10, usual.rlim_max};
    const auto usualHandler = std::signal(SIGXFSZ, SIG_IGN);
    ::setrlimit(RLIMIT_FSIZE, &tiny);
    const WriteError halfWritten = saveStringToFile(std::string(100, 'x'), file("scores"), log);
    ::setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, usualHandler);
    EXPECT_EQ(halfWritten, "File too large");

    EXPECT_EQ(readFile(file("scores")), "old");
    EXPECT_THAT(listFiles(folder.path()), ElementsAre("scores"));
}

TEST_F(SavingTest, ADamagedProfileFallsBackAndIsKept) {
    EXPECT_EQ(restart(), std::pair(Outcome::NoProfile, 0));
    saveDay(1);
    int number = 0;
    for (const char* damage : {"", "return { day = 2,", "return { day = 'two' }", "OV.savePlayer()"}) {
        saveDay(2);
        put("profile.dat", damage);
        EXPECT_EQ(restart(), std::pair(Outcome::RestoredPrevious, 1)) << damage;
        EXPECT_FALSE(saveDay(1));
        EXPECT_EQ(readFile(file("profile.damaged" + std::to_string(++number) + ".dat")), damage);
    }
    EXPECT_EQ(restart(), std::pair(Outcome::Loaded, 1));

    put("profile.dat", "?");
    put("profile.previous.dat", "?");
    EXPECT_EQ(restart(), std::pair(Outcome::Lost, 0));
}

TEST_F(SavingTest, AProfileThatWouldNotReadBackIsRefused) {
    restart();
    saveDay(3);
    EXPECT_TRUE(saveDay(std::numeric_limits<double>::infinity()));
    EXPECT_EQ(restart(), std::pair(Outcome::Loaded, 3));
}

TEST_F(SavingTest, TheLockKeepsOtherProcessesOutUntilItGoes) {
    const auto exitWithLockState = [&] { ::_exit(FileLock(file("lock")).isHeldByAnother()); };
    {
        const FileLock lock(file("lock"));
        EXPECT_EXIT(exitWithLockState(), testing::ExitedWithCode(1), "");
    }
    EXPECT_EXIT(exitWithLockState(), testing::ExitedWithCode(0), "");
}

TEST(SaveFolder, FollowsTheXdgConvention) {
    Table flags = valueOf("{studioName = 'S', gameName = 'G', saveDataAppend = '<studio>/<game name>'}").table();
    flags.set("saveDataLocalOnly", true);
    ::setenv("XDG_DATA_HOME", "/data", true);
    EXPECT_EQ(resolveSaveFolder(flags, "", "ja"), "/data/S/G");
    ::setenv("XDG_DATA_HOME", "relative", true);
    EXPECT_THAT(resolveSaveFolder(flags, "", "ja"), testing::EndsWith("/.local/share/S/G"));
    ::unsetenv("XDG_DATA_HOME");
}

}  // namespace
}  // namespace cw
