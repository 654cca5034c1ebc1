#include "fuzz/FuzzTargets.h"

#include <cstdio>
#include <cstdlib>

#include "core/Log.h"
#include "core/Serializer.h"
#include "core/TableReader.h"
#include "engine/profile/ProfileStore.h"
#include "game/Profile.h"
#include "game/minigames/endless/HighScores.h"
#include "platform/Files.h"
#include "platform/TemporaryFolder.h"

namespace cw::fuzz {
namespace {

[[noreturn]] void defect(const std::string& what) {
    std::fprintf(stderr, "%s\n", what.c_str());
    std::abort();
}

/// Hears nothing but faults, which are the game's own defects and not the file's.
struct QuietLog : Log {
    QuietLog() { outputs.clear(); }
    ~QuietLog() {
        if (!faults().empty()) defect("A fault was reported: " + faults().front());
    }
};

void writeOrDie(const std::string& path, std::string_view bytes) {
    if (const WriteError error = writeFileAtomically(path, bytes)) defect(*error);
}

std::string describe(const Profile& profile) {
    return serializeTableReturnStyle(profile.toTable());
}

}  // namespace

void tableText(std::string_view bytes) {
    Table globals;
    Value result;
    try {
        result = readTableText(bytes, "fuzz", globals);
    } catch (const Fault&) {
        return;
    }
    // What was read must be written back as text that reads again, or be refused when it is written.
    std::string text;
    try {
        text = serializeTable("root", globals);
    } catch (const Fault&) {
        return;
    }
    Table again;
    try {
        readTableText(text, "again", again);
    } catch (const Fault& failure) {
        defect(std::string("Written text does not read back: ") + failure.what() + "\n" + text);
    }
}

void profile(std::string_view bytes) {
    const TemporaryFolder folder;
    QuietLog log;
    writeOrDie(folder.path() + "/profile.dat", bytes);
    Profile loaded;
    ProfileStore store(folder.path(), "1", log);
    // As the game's own reader, it refuses a profile that would be too large once saved.
    const auto outcome = store.load([&](const Table& saved) {
        loaded = Profile::fromTable(saved);
        require(store.fits(loaded.toTable()), "The profile would be too large to be saved");
        return true;
    });
    if (outcome != ProfileStore::Outcome::Loaded) return;

    // A profile that was loaded is saved as the game saves it, and must come back the same.
    if (const WriteError error = store.save(loaded.toTable())) defect("A loaded profile cannot be saved: " + *error);
    Profile reloaded;
    ProfileStore again(folder.path(), "1", log);
    int repairs = 0;
    if (again.load([&](const Table& saved) { return (reloaded = Profile::fromTable(saved, &repairs), true); }) !=
        ProfileStore::Outcome::Loaded) {
        defect("A saved profile does not load");
    }
    if (repairs != 0) defect("A saved profile needs repairs");
    if (describe(reloaded) != describe(loaded)) defect("A saved profile loads differently");
}

void highScores(std::string_view bytes) {
    const TemporaryFolder folder;
    QuietLog log;
    writeOrDie(folder.path() + "/secretscores.dat", bytes);
    HighScores scores(folder.path(), 10, 8, log);
    scores.add({"", 5, 1});
    scores.save(log);

    std::vector<std::string> damage;
    log.outputs.push_back([&](Log::Priority, std::string_view message) { damage.emplace_back(message); });
    const HighScores reread(folder.path(), 10, 8, log);
    if (!damage.empty()) defect("Saved high scores do not read back: " + damage.front());
    if (reread.entries().size() != scores.entries().size()) defect("Saved high scores read back differently");
    for (std::size_t place = 0; place < scores.entries().size(); ++place) {
        const auto& [name, score, games] = scores.entries()[place];
        const auto& back = reread.entries()[place];
        if (back.name != name || back.score != score || back.games != games) {
            defect("Saved high scores read back differently");
        }
    }
}

}  // namespace cw::fuzz
