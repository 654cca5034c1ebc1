#include "engine/profile/ProfileStore.h"

#include <filesystem>

#include "core/Log.h"
#include "engine/profile/SavedTable.h"

namespace cw {
namespace {

constexpr std::string_view damagedStem = "profile";

}  // namespace

ProfileStore::ProfileStore(std::string saveFolder, std::string formatVersion, Log& output)
    : folder(std::move(saveFolder)),
      version(std::move(formatVersion)),
      log(output),
      current{folder + "/profile.dat"},
      previous{folder + "/profile.previous.dat"} {}

ProfileStore::Outcome ProfileStore::load(const Reader& read) {
    bool whole = true;
    const bool hadCurrent = tryLoad(current, read, whole);
    if (current.state == FileState::Good) return whole ? Outcome::Loaded : keepCopyOfRepaired(current);
    const bool hadPrevious = tryLoad(previous, read, whole);
    if (previous.state == FileState::Good) return whole ? Outcome::RestoredPrevious : keepCopyOfRepaired(previous);
    return hadCurrent || hadPrevious ? Outcome::Lost : Outcome::NoProfile;
}

bool ProfileStore::tryLoad(File& file, const Reader& read, bool& whole) {
    file.state = FileState::Missing;
    try {
        // Anything at the path counts, so that a folder or a pipe there is set aside as damaged before it can stop a
        // save.
        const auto saved = loadTableIfThere(file.path);
        if (!saved) return false;
        whole = read(*saved);
        file.state = FileState::Good;
    } catch (const Fault& damage) {
        log.warning("The profile '" + file.path + "' is damaged: " + damage.what());
        file.state = FileState::Damaged;
        setAsideIfDamaged(file);
    }
    return true;
}

ProfileStore::Outcome ProfileStore::keepCopyOfRepaired(const File& file) {
    log.warning("The profile '" + file.path + "' was loaded without the parts that could not be read");
    // It was read a moment ago, and the copy goes where a damaged file would be set aside, unless it is there already
    // because the game ended before it saved the profile whole.
    const std::string bytes = readFile(file.path).value_or("");
    for (int number = 1;; ++number) {
        const std::string copy = folder + "/" + std::string(damagedStem) + ".damaged" + std::to_string(number) + ".dat";
        if (!fileExists(copy)) break;
        std::error_code unknown;
        if (std::filesystem::file_size(copy, unknown) == bytes.size() && readFile(copy) == bytes) {
            return Outcome::Repaired;
        }
    }
    WriteError error = writeFileAtomically(damagedName(file.path, damagedStem), bytes);
    if (error) log.error("Cannot keep a copy of '" + file.path + "': " + *error);
    return Outcome::Repaired;
}

WriteError ProfileStore::setAsideIfDamaged(File& file) {
    if (file.state != FileState::Damaged) return {};
    WriteError error = setAside(file.path, damagedStem);
    if (error) {
        log.error("Cannot set '" + file.path + "' aside: " + *error);
    } else {
        file.state = FileState::Missing;
    }
    return error;
}

bool ProfileStore::fits(Table profile) const {
    profile.set("version", version);
    return fitsInASavedFile(profile);
}

WriteError ProfileStore::save(Table profile) {
    for (File* file : {&current, &previous}) {
        if (WriteError error = setAsideIfDamaged(*file)) return error;
    }
    // A copy rather than a rename, so that there is a current profile at every moment.
    try {
        if (const auto bytes = current.state == FileState::Good ? readSavedFile(current.path) : std::nullopt) {
            const WriteError error = writeFileAtomically(previous.path, *bytes);
            if (error) log.warning("Cannot keep the previous profile: " + *error);
        }
    } catch (const Fault& failure) {
        log.warning(std::string("Cannot keep the previous profile: ") + failure.what());
    }

    profile.set("version", version);
    WriteError error = saveTable(profile, current.path, log);
    if (!error) current.state = FileState::Good;
    return error;
}

}  // namespace cw
