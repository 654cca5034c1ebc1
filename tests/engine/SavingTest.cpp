/*
 * Tests how text, logs, locks and the player's profile reach the disk, and what is left there when
 * something goes wrong. Each test works in a temporary folder of its own, into which it puts
 * damaged files, links, pipes or folders before calling the code. The profile tests go in rounds:
 * save, spoil a file, start over with a new store, and check both the outcome and the day that was
 * read. A save moves the last good profile to `profile.previous.dat`, and a damaged one goes to
 * the next free `profile.damaged` number, which the expected days and names below rest on.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <limits>

#include "core/Convert.h"
#include "core/Log.h"
#include "engine/profile/ProfileStore.h"
#include "engine/profile/SaveFolder.h"
#include "platform/TemporaryFolder.h"
#include "support/Data.h"
#include "support/Disk.h"

namespace cw {
namespace {

namespace fs = std::filesystem;
using Outcome = ProfileStore::Outcome;
using testing::ElementsAre;
using testing::HasSubstr;

// 64 GiB, for sparse files that take up hardly any disk but could never be read whole in time. The
// cast comes first because the shift would overflow an int.
constexpr off_t hugeSize = off_t(64) << 30;

// Gives each test an empty folder, a log whose last message is kept in `printed`, and a store that
// `restart` makes anew.
class SavingTest : public testing::Test {
protected:
    SavingTest() {
        log.outputs = {[this](Log::Priority, std::string_view message) { printed = message; }};
    }

    std::string file(const std::string& name) const { return folder.path() + "/" + name; }
    void put(const std::string& name, std::string_view bytes) { ASSERT_FALSE(writeFileAtomically(file(name), bytes)); }

    /// Starts over with a new store, as the next run of the game does. Gives the outcome and the saved day. A profile
    /// that says it is `odd` reads in part.
    std::pair<Outcome, int> restart() {
        int day = 0;
        // Replacing the store destroys the old one first, so the new one finds only what is on the
        // disk.
        store.emplace(folder.path(), "1", log);
        const Outcome outcome = store->load([&](const Table& saved) {
            // A day that is not a number makes this throw, and the store then takes the profile
            // for damaged. Returning false instead means that it was read in part.
            day = fieldOf<int>(saved, "day");
            return !saved["odd"].isTrue();
        });
        return {outcome, day};
    }
    // Gives no error when the save went well, so a test expects false for success.
    WriteError saveDay(double day) { return store->save({{"day", day}}); }

    TemporaryFolder folder;
    Log log;
    std::string printed;
    // Declared after the folder and the log that it is made with, so it is destroyed before them.
    std::optional<ProfileStore> store;
};

TEST_F(SavingTest, WritesTheMarkAndMakesFolders) {
    EXPECT_FALSE(saveStringToFile("text", file("a/b/c"), log));
    // The three bytes in front are the UTF-8 byte order mark.
    EXPECT_EQ(readFile(file("a/b/c")), "\xEF\xBB\xBFtext");
    EXPECT_THAT(listFiles(file("a/b")), ElementsAre("c"));
    // An empty path is passed over without an error.
    EXPECT_FALSE(saveStringToFile("text", "", log));
}

TEST_F(SavingTest, AFailedWriteIsReportedAndLeavesTheOldFile) {
    put("scores", "old");
    // `scores` is a file, so no folder can be made below it.
    EXPECT_EQ(saveStringToFile("new", file("scores/below/a/file"), log), "Not a directory");
    WriteError halfWritten;
    {
        // Writes fail only while this lives; the block ends before the checks, which need a
        // working disk.
        const FullDisk full;
        halfWritten = saveStringToFile(std::string(100, 'x'), file("scores"), log);
    }
    EXPECT_EQ(halfWritten, "File too large");
    EXPECT_EQ(printed, "Error writing file '" + file("scores") + "': File too large");

    EXPECT_EQ(readFile(file("scores")), "old");
    // The unfinished new file must be gone as well, not just the old one kept.
    EXPECT_THAT(listFiles(folder.path()), ElementsAre("scores"));
}

TEST_F(SavingTest, NoWriteGoesThroughALinkThatWasPlantedThere) {
    put("victim", "precious");
    // Names that a writer might open on its way: plain temporaries, a log that is appended to, and
    // a lock. Each link leads to a file that must stay as it is.
    for (const char* name : {"scores.tmp", "scores.dat.tmp", "achievements.log", "lock"}) {
        ASSERT_EQ(::symlink(file("victim").c_str(), file(name).c_str()), 0);
    }
    // This link leads nowhere, so opening it to create a file would make one at its far end.
    ASSERT_EQ(::symlink(file("made by a lock").c_str(), file("dangling").c_str()), 0);
    EXPECT_FALSE(saveStringToFile("new", file("scores"), log));
    EXPECT_FALSE(saveStringToFile("new", file("scores.dat"), log));
    EXPECT_EQ(appendToFile(file("achievements.log"), "TROPHY_1\n"), "Too many levels of symbolic links");
    for (const char* name : {"lock", "dangling"}) EXPECT_FALSE(FileLock(file(name)).isOnFile()) << name;

    EXPECT_EQ(readFile(file("victim")), "precious");
    EXPECT_EQ(readFile(file("scores")), "\xEF\xBB\xBFnew");
    // Asks about the name itself without following links.
    EXPECT_FALSE(fs::exists(fs::symlink_status(file("made by a lock"))));
}

TEST_F(SavingTest, NothingButARegularFileIsWrittenAndNoPipeHoldsAWriterUp) {
    ASSERT_EQ(::mkfifo(file("pipe").c_str(), 0644), 0);
    ASSERT_EQ(::mkfifo(file("read pipe").c_str(), 0644), 0);
    // Holding the reading end open makes this pipe one that a writer could open and fill, while
    // opening the other for writing could wait for a reader without end.
    const int reader = ::open(file("read pipe").c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    ASSERT_TRUE(fs::create_directory(file("folder")));
    for (const char* name : {"pipe", "read pipe", "folder"}) {
        EXPECT_EQ(appendToFile(file(name), "event\n"), notAFileError) << name;
        const FileLock lock(file(name));
        // The lock is still held, only not on that file, so the game is not kept from running.
        EXPECT_TRUE(lock.isHeld()) << name;
        EXPECT_FALSE(lock.isOnFile()) << name;
    }
    char byte = 0;
    // 0 or -1, as no byte came through; opened without blocking, the read cannot hang.
    EXPECT_LE(::read(reader, &byte, 1), 0);
    ::close(reader);
    EXPECT_TRUE(fs::is_fifo(file("pipe")));
}

TEST_F(SavingTest, AFolderIsFoundWritableByWritingInIt) {
    EXPECT_FALSE(checkWritable(folder.path()));
    // A folder that does not exist yet counts as writable if it can be made, and the check clears
    // away what it made.
    EXPECT_FALSE(checkWritable(file("not yet made")));
    EXPECT_THAT(listFiles(folder.path()), testing::IsEmpty());
    put("file", "");
    EXPECT_TRUE(checkWritable(file("file/below")));
    // Root passes over the modes, so the check runs in a process that has given root's powers up.
    ASSERT_TRUE(fs::create_directory(file("read-only")));
    // The process without root's powers has to be able to pass through the outer folder to reach
    // the inner one.
    fs::permissions(folder.path(), fs::perms(0755));
    fs::permissions(file("read-only"), fs::perms(0555));
    const auto exitWithCheck = [&](const std::string& name) {
        // An exit code of its own, so that failing to give the powers up is not taken for an
        // answer of the check.
        if (!giveUpRootsPowers()) ::_exit(2);
        ::_exit(checkWritable(file(name)) ? 1 : 0);
    };
    EXPECT_EXIT(exitWithCheck("read-only"), testing::ExitedWithCode(1), "");
    fs::permissions(file("read-only"), fs::perms(0777));
    // The same check with only the modes changed; it shows that the refusal before came from them.
    EXPECT_EXIT(exitWithCheck("read-only"), testing::ExitedWithCode(0), "");
    EXPECT_THAT(listFiles(file("read-only")), testing::IsEmpty());
}

TEST_F(SavingTest, WhatLiesAtTheProfilesNameAndIsNoFileIsSetAsideBeforeTheFirstSave) {
    const std::pair<const char*, std::function<bool(const std::string&)>> kinds[] = {
        {"folder", [](const std::string& path) { return fs::create_directory(path); }},
        {"pipe", [](const std::string& path) { return ::mkfifo(path.c_str(), 0644) == 0; }},
    };
    for (const auto& [kind, make] : kinds) {
        // Either name may be blocked: the first is where a save writes, the second is where the
        // next save moves the profile.
        for (const char* name : {"profile.dat", "profile.previous.dat"}) {
            const TemporaryFolder fresh;
            ASSERT_TRUE(make(fresh.path() + "/" + name));
            ProfileStore profiles(fresh.path(), "1", log);
            EXPECT_EQ(profiles.load([](const Table&) { return true; }), Outcome::Lost) << kind << " " << name;
            EXPECT_FALSE(profiles.save({{"day", 1}})) << kind << " " << name;
            // Only the second save has an earlier profile to keep, so only now is the name of the
            // previous one needed.
            EXPECT_FALSE(profiles.save({{"day", 2}})) << kind << " " << name;
            EXPECT_TRUE(fs::exists(fs::symlink_status(fresh.path() + "/profile.damaged1.dat"))) << kind << " " << name;
            EXPECT_TRUE(fileExists(fresh.path() + "/profile.previous.dat")) << kind << " " << name;
        }
    }
}

TEST_F(SavingTest, WhatLiesWhereASaveWritesIsPassedBy) {
    // Folders at the names a save would like to use, which it cannot overwrite and has to go
    // around.
    for (const char* name : {"profile.dat.tmp", "profile.damaged1.dat"}) ASSERT_TRUE(fs::create_directory(file(name)));
    restart();
    saveDay(1);
    saveDay(2);
    put("profile.dat", "?");
    EXPECT_EQ(restart(), std::pair(Outcome::RestoredPrevious, 1));
    EXPECT_FALSE(saveDay(3));
    // The first number is taken by the folder, so the damaged profile gets the second.
    EXPECT_EQ(readFile(file("profile.damaged2.dat")), "?");
    EXPECT_EQ(restart(), std::pair(Outcome::Loaded, 3));
}

TEST_F(SavingTest, TheTemporariesOfAWriterThatWasKilledGoLater) {
    // Only the first name has six small letters or digits between its last dots before `tmp`. The
    // others lack that part, have capitals, or do not end in `tmp`, and must stay.
    for (const char* name : {"profile.dat.k3x9q2.tmp", "profile.dat", "notes.tmp", "a.tmp.b", "x.ABCDEF.tmp"}) {
        put(name, "");
    }
    // The link is removed itself, whatever it leads to, while a folder with a fitting name is left
    // alone.
    ASSERT_EQ(::symlink("/nowhere", file("scores.0a1b2c.tmp").c_str()), 0);
    ASSERT_TRUE(fs::create_directory(file("old.abcdef.tmp")));
    removeLeftTemporaries(folder.path());
    EXPECT_THAT(listFiles(folder.path()), ElementsAre("a.tmp.b", "notes.tmp", "profile.dat", "x.ABCDEF.tmp"));
    EXPECT_FALSE(fs::exists(fs::symlink_status(file("scores.0a1b2c.tmp"))));
    EXPECT_TRUE(fs::is_directory(file("old.abcdef.tmp")));
}

TEST_F(SavingTest, ASavedFileIsReadOnlyUpToItsLimit) {
    put("small", "abc");
    ASSERT_TRUE(makeSparseFile(file("huge"), hugeSize));
    ASSERT_EQ(::mkfifo(file("pipe").c_str(), 0644), 0);
    ASSERT_TRUE(fs::create_directory(file("folder")));
    EXPECT_EQ(readSavedFile(file("none")), std::nullopt);
    // The limit itself is still allowed: three bytes pass with a limit of 3 and are refused with
    // 2.
    EXPECT_EQ(readSavedFile(file("small"), 3), "abc");
    // Unlike a missing file, which gives nothing, these throw, so the caller can tell a damaged
    // profile from none.
    for (const auto& [name, limit, why] : {std::tuple{"small", 2, "larger than a saved file can be"},
                                           {"huge", maxSavedFileBytes, "larger than a saved file can be"},
                                           {"pipe", maxSavedFileBytes, "not a file"},
                                           {"folder", maxSavedFileBytes, "not a file"}}) {
        EXPECT_THAT(faultOf([&] { readSavedFile(file(name), limit); }), HasSubstr(why)) << name;
    }
}

TEST_F(SavingTest, AProfileTooLargeToSaveIsDamaged) {
    restart();
    saveDay(1);
    saveDay(2);
    const std::string line(1000, 'x');
    std::string repeated = "line = '" + line + "' return { day = 2, lines = {";
    for (int i = 0; i < 2000; ++i) repeated += "line, ";
    int number = 0;
    for (const std::string& damage : {std::string(), repeated}) {
        // The empty string stands for the huge sparse file, which cannot be written out as a
        // string.
        if (damage.empty()) {
            ASSERT_TRUE(makeSparseFile(file("profile.dat"), hugeSize));
        } else {
            put("profile.dat", damage + "} }");
        }
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(restart(), std::pair(Outcome::RestoredPrevious, 1));
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
        // Saving over the restored profile must leave day 1 as the previous one, since the next
        // round falls back to it again.
        EXPECT_FALSE(saveDay(2));
        EXPECT_TRUE(fs::exists(file("profile.damaged" + std::to_string(++number) + ".dat")));
    }
    // The full size shows that the damaged file was moved aside as it was, not cut or copied in
    // part.
    EXPECT_EQ(fs::file_size(file("profile.damaged1.dat")), hugeSize);

    // The note alone fills the limit, so with the rest of the profile it goes over. The refused
    // save leaves day 2 in place.
    EXPECT_THAT(*store->save({{"day", 3}, {"note", std::string(maxSavedFileBytes, 'x')}}), HasSubstr("too large"));
    EXPECT_EQ(restart(), std::pair(Outcome::Loaded, 2));
    // The largest profile that can be, saved twice so that it is copied too, holds no game up.
    const auto start = std::chrono::steady_clock::now();
    // The 100 bytes leave room for the day and the names around the note.
    for (int day : {3, 4})
        EXPECT_FALSE(store->save({{"day", day}, {"note", std::string(maxSavedFileBytes - 100, 'x')}}));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5)) << "it takes 0.1 s in a release build";
    EXPECT_EQ(restart(), std::pair(Outcome::Loaded, 4));
}

TEST_F(SavingTest, ADamagedProfileFallsBackAndIsKept) {
    EXPECT_EQ(restart(), std::pair(Outcome::NoProfile, 0));
    saveDay(1);
    int number = 0;
    // Nothing at all, a text cut short, a day of the wrong kind, and a call in place of data.
    for (const char* damage : {"", "return { day = 2,", "return { day = 'two' }", "OV.savePlayer()"}) {
        saveDay(2);
        put("profile.dat", damage);
        EXPECT_EQ(restart(), std::pair(Outcome::RestoredPrevious, 1)) << damage;
        // Brings the profile back to day 1, so that saving day 2 in the next round again leaves
        // day 1 as the previous one.
        EXPECT_FALSE(saveDay(1));
        EXPECT_EQ(readFile(file("profile.damaged" + std::to_string(++number) + ".dat")), damage);
    }
    EXPECT_EQ(restart(), std::pair(Outcome::Loaded, 1));

    put("profile.dat", "?");
    // With both files unreadable there is nothing to fall back to, and the day stays 0.
    put("profile.previous.dat", "?");
    EXPECT_EQ(restart(), std::pair(Outcome::Lost, 0));
}

TEST_F(SavingTest, AProfileReadInPartIsKeptAsItWas) {
    // Takes the first number with a file far too large to compare by reading it whole.
    ASSERT_TRUE(makeSparseFile(file("profile.damaged1.dat"), hugeSize));
    restart();
    put("profile.dat", "return { day = 4, odd = true }");
    EXPECT_EQ(restart(), std::pair(Outcome::Repaired, 4));
    // The profile still reads in part, but a copy of it already exists, so the second start adds
    // no third file.
    EXPECT_EQ(restart(), std::pair(Outcome::Repaired, 4));
    EXPECT_THAT(listFiles(folder.path()), ElementsAre("profile.damaged1.dat", "profile.damaged2.dat", "profile.dat"));
    EXPECT_EQ(readFile(file("profile.damaged2.dat")), "return { day = 4, odd = true }");
    EXPECT_FALSE(saveDay(5));
    EXPECT_EQ(restart(), std::pair(Outcome::Loaded, 5));
}

TEST_F(SavingTest, AProfileThatWouldNotReadBackIsRefused) {
    restart();
    saveDay(3);
    // Infinity cannot be written as a number that reads back, so the save reports an error and day
    // 3 stays on the disk.
    EXPECT_TRUE(saveDay(std::numeric_limits<double>::infinity()));
    EXPECT_EQ(restart(), std::pair(Outcome::Loaded, 3));
}

TEST_F(SavingTest, TheLockKeepsOtherProcessesOutUntilItGoes) {
    // Where the lock cannot be a file, the folder is locked in its place.
    ASSERT_TRUE(fs::create_directory(file("folder lock")));
    for (const char* name : {"lock", "folder lock"}) {
        // Runs in a process of its own, as the question is whether another process holds the lock;
        // the exit code carries the answer, 1 for yes.
        const auto exitWithLockState = [&] { ::_exit(FileLock(file(name)).isHeldByAnother()); };
        {
            const FileLock lock(file(name));
            EXPECT_TRUE(lock.isHeld());
            EXPECT_EQ(lock.isOnFile(), name == std::string("lock"));
            EXPECT_EXIT(exitWithLockState(), testing::ExitedWithCode(1), "") << name;
        }
        // The lock went with the block above, so another process now finds it free.
        EXPECT_EXIT(exitWithLockState(), testing::ExitedWithCode(0), "") << name;
    }
    // No folder can be made under /proc, so neither a file nor a folder is there to lock.
    EXPECT_FALSE(FileLock("/proc/no such folder/lock").isHeld());
}

TEST(SaveFolder, FollowsTheXdgConvention) {
    Table flags = valueOf("{studioName = 'S', gameName = 'G', saveDataAppend = '<studio>/<game name>'}").table();
    flags.set("saveDataLocalOnly", true);
    ::setenv("XDG_DATA_HOME", "/data", true);
    EXPECT_EQ(resolveSaveFolder(flags, "", "ja"), "/data/S/G");
    ::setenv("XDG_DATA_HOME", "relative", true);
    // A relative path in the variable is ignored, as the convention asks, and the default below
    // the home folder is used. Only the end is compared, because the home folder differs between
    // machines.
    EXPECT_THAT(resolveSaveFolder(flags, "", "ja"), testing::EndsWith("/.local/share/S/G"));
    ::unsetenv("XDG_DATA_HOME");
}

}  // namespace
}  // namespace cw
