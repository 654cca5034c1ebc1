#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cw {

class Log;

/// Why a write failed; nothing when it succeeded.
using WriteError = std::optional<std::string>;

/// Nothing when the path is not a regular file that can be read.
std::optional<std::string> readFile(const std::string& path);
bool fileExists(const std::string& path);
/// The names of the files in a folder, sorted; none when there is no such folder.
std::vector<std::string> listFiles(const std::string& folder);

/// Makes the missing folders, writes under a temporary name, flushes to disk and renames. On any failure the earlier
/// file stays whole.
[[nodiscard]] WriteError writeFileAtomically(const std::string& path, std::string_view bytes);
/// Writes the byte-order mark and the text, atomically, and logs a failure. An empty path writes nothing.
WriteError saveStringToFile(std::string_view text, const std::string& path, Log& log);
/// Adds to the end of a file such as a log, making it and its folders when they are missing.
WriteError appendToFile(const std::string& path, std::string_view bytes);
[[nodiscard]] WriteError renameFile(const std::string& from, const std::string& to);

/// Keeps other processes from taking the same lock for as long as it lives. The system frees it after a crash.
class FileLock {
public:
    explicit FileLock(const std::string& path);
    FileLock(const FileLock&) = delete;
    ~FileLock();

    /// False, too, when no lock could be made there at all.
    bool isHeldByAnother() const { return heldByAnother; }

private:
    int descriptor = -1;
    bool heldByAnother = false;
};

}  // namespace cw
