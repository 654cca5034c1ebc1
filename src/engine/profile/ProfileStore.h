#pragma once

#include <functional>
#include <string>

#include "core/Table.h"
#include "platform/Files.h"

namespace cw {

/// The component `PlayerManager`: keeps the player's profile on disk, with the previous good one beside it. A damaged
/// file is set aside under a name of its own and never written over.
class ProfileStore {
public:
    enum class Outcome {
        NoProfile,
        Loaded,
        /// The profile was damaged or gone, and the previous one was loaded.
        RestoredPrevious,
        /// A profile was loaded without the parts that could not be read, and a copy of its file was kept aside.
        Repaired,
        /// There were files, but none was of use.
        Lost,
    };
    /// Takes a profile over and returns whether all of it could be read, or throws a `Fault` and changes nothing when
    /// it makes no sense at all.
    using Reader = std::function<bool(const Table&)>;

    /// `formatVersion` is saved with each profile.
    ProfileStore(std::string saveFolder, std::string formatVersion, Log& output);

    Outcome load(const Reader& read);
    /// A failure is logged and leaves the files whole.
    WriteError save(Table profile);
    /// Whether the profile is small enough to be saved. A reader refuses what is not, so that whatever loads saves.
    bool fits(Table profile) const;

private:
    enum class FileState { Missing, Good, Damaged };
    struct File {
        std::string path;
        FileState state = FileState::Missing;
    };

    /// Returns whether the file was there; `whole` turns false when the reader passed over a part of it.
    bool tryLoad(File& file, const Reader& read, bool& whole);
    Outcome keepCopyOfRepaired(const File& file);
    WriteError setAsideIfDamaged(File& file);

    std::string folder;
    std::string version;
    Log& log;
    File current;
    File previous;
};

}  // namespace cw
