#include "engine/profile/ProfileStore.h"

#include "core/Log.h"
#include "engine/profile/SavedTable.h"

namespace cw {

ProfileStore::ProfileStore(std::string saveFolder, std::string formatVersion, Log& output)
    : folder(std::move(saveFolder)),
      version(std::move(formatVersion)),
      log(output),
      current{folder + "/profile.dat"},
      previous{folder + "/profile.previous.dat"} {}

ProfileStore::Outcome ProfileStore::load(const Reader& read) {
    const bool hadCurrent = tryLoad(current, read);
    if (current.state == FileState::Good) return Outcome::Loaded;
    const bool hadPrevious = tryLoad(previous, read);
    if (previous.state == FileState::Good) return Outcome::RestoredPrevious;
    return hadCurrent || hadPrevious ? Outcome::Lost : Outcome::NoProfile;
}

bool ProfileStore::tryLoad(File& file, const Reader& read) {
    file.state = FileState::Missing;
    if (!fileExists(file.path)) return false;
    try {
        read(loadTable(file.path));
        file.state = FileState::Good;
    } catch (const Fault& damage) {
        log.warning("The profile '" + file.path + "' is damaged: " + damage.what());
        file.state = FileState::Damaged;
        setAsideIfDamaged(file);
    }
    return true;
}

WriteError ProfileStore::setAsideIfDamaged(File& file) {
    if (file.state != FileState::Damaged) return {};
    std::string target;
    for (int number = 1; target.empty() || fileExists(target); ++number) {
        target = folder + "/profile.damaged" + std::to_string(number) + ".dat";
    }
    const WriteError error = renameFile(file.path, target);
    if (error) {
        log.error("Cannot set '" + file.path + "' aside: " + *error);
    } else {
        file.state = FileState::Missing;
    }
    return error;
}

WriteError ProfileStore::save(Table profile) {
    for (File* file : {&current, &previous}) {
        if (const WriteError error = setAsideIfDamaged(*file)) return error;
    }
    // A copy rather than a rename, so that there is a current profile at every moment.
    if (const auto bytes = current.state == FileState::Good ? readFile(current.path) : std::nullopt) {
        const WriteError error = writeFileAtomically(previous.path, *bytes);
        if (error) log.warning("Cannot keep the previous profile: " + *error);
    }

    profile.set("version", version);
    const WriteError error = saveTable(profile, current.path, log);
    if (!error) current.state = FileState::Good;
    return error;
}

}  // namespace cw
