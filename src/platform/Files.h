#pragma once

#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace cw {

class Log;

/// Why a write failed; nothing when it succeeded.
using WriteError = std::optional<std::string>;

/// The most that the game reads of a file it saved, many times the largest that it writes: a file past it is damaged.
constexpr std::size_t maxSavedFileBytes = 1 << 20;

/// Nothing when the path is not a regular file that can be read.
std::optional<std::string> readFile(const std::string& path);
/// A file that the game saved, which anybody may have changed. Nothing when there is none; a `Fault` when it cannot be
/// read or holds more than `maxBytes`, which is not read at all.
std::optional<std::string> readSavedFile(const std::string& path, std::size_t maxBytes = maxSavedFileBytes);
bool fileExists(const std::string& path);
/// The names of the files in a folder, sorted; none when there is no such folder.
std::vector<std::string> listFiles(const std::string& folder);

/// Makes the missing folders, writes under a temporary name of its own, flushes to disk and renames. On any failure
/// the earlier file stays whole. Whatever lies at another name, a link included, is never written through.
[[nodiscard]] WriteError writeFileAtomically(const std::string& path, std::string_view bytes);
/// Removes the temporaries that a writer killed on the way left in the folder. Only while nobody else writes there.
void removeLeftTemporaries(const std::string& folder);
/// Writes the byte-order mark and the text, atomically, and logs a failure. An empty path writes nothing.
WriteError saveStringToFile(std::string_view text, const std::string& path, Log& log);
/// Why a write was refused where something other than a regular file lies.
constexpr std::string_view notAFileError = "It is not a file";

/// Adds to the end of a file such as a log, making it and its folders when they are missing. A link, a pipe or whatever
/// else is not a regular file is refused, without waiting. A file that would grow past `startAnewPast` bytes is
/// emptied first.
WriteError appendToFile(const std::string& path, std::string_view bytes,
                        std::size_t startAnewPast = std::numeric_limits<std::size_t>::max());
/// Whether a file can be made in the folder, found by making one and removing it. Nothing when it can.
[[nodiscard]] WriteError checkWritable(const std::string& folder);
[[nodiscard]] WriteError renameFile(const std::string& from, const std::string& to);
/// The first name `<stem>.damaged<N><extension>` beside the file where nothing at all lies. The stem and extension are
/// the file's own unless `stem` is given.
std::string damagedName(const std::string& path, std::string_view stem = {});
/// Moves a damaged file out of the way, to its `damagedName`.
[[nodiscard]] WriteError setAside(const std::string& path, std::string_view stem = {});

/// Keeps other processes from taking the same lock for as long as it lives. The system frees it after a crash. Where
/// the file cannot be made or locked, as in a folder that cannot be written or where something other than a regular
/// file lies at the path, the folder itself is locked in its place.
class FileLock {
public:
    explicit FileLock(const std::string& path);
    FileLock(const FileLock&) = delete;
    ~FileLock();

    bool isHeldByAnother() const { return heldByAnother; }
    /// False when neither the file nor its folder could be locked, so that nothing keeps another process out.
    bool isHeld() const { return held; }
    /// Whether the lock is the file's rather than the folder's.
    bool isOnFile() const { return onFile; }

private:
    /// The lock file's.
    int descriptor = -1;
    bool heldByAnother = false;
    bool held = false;
    bool onFile = false;
    /// The folder's, by device and inode, when the lock is the folder's.
    std::pair<unsigned long, unsigned long> folderKey;
};

}  // namespace cw
