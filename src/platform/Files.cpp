#include "platform/Files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <random>

#include "core/Fault.h"
#include "core/Lexer.h"
#include "core/Log.h"

namespace cw {
namespace {

namespace fs = std::filesystem;

constexpr mode_t fileMode = 0644;
/// A temporary is `<file>.<this many letters>.tmp`.
constexpr std::size_t temporaryLetters = 6;
constexpr std::string_view temporaryEnd = ".tmp";
constexpr std::string_view temporaryAlphabet = "abcdefghijklmnopqrstuvwxyz0123456789";

std::string lastError() {
    return std::generic_category().message(errno);
}

constexpr std::string_view notAFile = notAFileError;

/// A file opened for writing, or why it could not be.
struct Opened {
    int descriptor = -1;
    WriteError error;
};

/// Opens a regular file for writing. A folder that cannot be made shows as a file that cannot be opened. A link at the
/// path is never followed, and whatever else is not a regular file, a pipe or a device among them, is refused without
/// waiting for it.
Opened openMakingFolders(const std::string& path, int flags) {
    std::error_code ignored;
    fs::create_directories(fs::path(path).parent_path(), ignored);
    struct stat facts {};
    if (::lstat(path.c_str(), &facts) == 0 && !S_ISREG(facts.st_mode) && !S_ISLNK(facts.st_mode)) {
        return {.error = std::string(notAFile)};
    }
    const int descriptor =
        ::open(path.c_str(), flags | O_WRONLY | O_CREAT | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC, fileMode);
    if (descriptor < 0) return {.error = lastError()};
    // Something else may have taken the path's place since it was looked at.
    if (::fstat(descriptor, &facts) != 0 || !S_ISREG(facts.st_mode)) {
        ::close(descriptor);
        return {.error = std::string(notAFile)};
    }
    return {descriptor, {}};
}

bool isTemporaryName(std::string_view name) {
    if (!name.ends_with(temporaryEnd)) return false;
    name.remove_suffix(temporaryEnd.size());
    const std::size_t dot = name.size() - std::min(name.size(), temporaryLetters + 1);
    if (dot == 0 || name[dot] != '.') return false;
    return name.substr(dot + 1).find_first_not_of(temporaryAlphabet) == std::string_view::npos;
}

/// Opens a new file under a name that nothing else has, which no other writer can guess, and gives that name.
Opened openTemporaryFor(const std::string& path, std::string& name) {
    std::random_device entropy;
    std::uniform_int_distribution<std::size_t> letter(0, temporaryAlphabet.size() - 1);
    Opened opened;
    for (int attempt = 0; attempt < 100 && opened.descriptor < 0; ++attempt) {
        name = path + ".";
        for (std::size_t i = 0; i < temporaryLetters; ++i) name += temporaryAlphabet[letter(entropy)];
        name += temporaryEnd;
        opened = openMakingFolders(name, O_EXCL);
        if (opened.descriptor < 0 && errno != EEXIST && opened.error != notAFile) break;
    }
    return opened;
}

bool writeAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(written);
    }
    return true;
}

enum class WriteMode { Flush, Append };

/// Writes to the open file and closes it.
WriteError writeAndClose(const Opened& opened, std::string_view bytes, WriteMode mode) {
    if (opened.descriptor < 0) return opened.error;
    const int descriptor = opened.descriptor;
    WriteError error;
    if (!writeAll(descriptor, bytes) || (mode == WriteMode::Flush && ::fsync(descriptor) != 0)) error = lastError();
    if (::close(descriptor) != 0 && !error) error = lastError();
    return error;
}

bool isAnythingAt(const std::string& path) {
    std::error_code ignored;
    return fs::exists(fs::symlink_status(path, ignored));
}

/// Makes a rename outlast a power cut, where the file system allows.
void flushFolderOf(const std::string& path) {
    const int descriptor = ::open(fs::path(path).parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return;
    ::fsync(descriptor);
    ::close(descriptor);
}

}  // namespace

std::optional<std::string> readFile(const std::string& path) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    if (error) return {};
    std::string bytes(size, '\0');
    std::ifstream file(path, std::ios::binary);
    if (!file.read(bytes.data(), static_cast<std::streamsize>(size))) return {};
    return bytes;
}

std::optional<std::string> readSavedFile(const std::string& path, std::size_t maxBytes) {
    // Not blocking, so that a pipe put in the file's place cannot hold the game up.
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0 && errno == ENOENT) return {};
    const auto fail = [&](const std::string& why) {
        if (descriptor >= 0) ::close(descriptor);
        throw Fault("Cannot read '" + path + "': " + why);
    };
    struct stat facts {};
    if (descriptor < 0 || ::fstat(descriptor, &facts) != 0) fail(lastError());
    if (!S_ISREG(facts.st_mode)) fail(std::string(notAFile));
    if (static_cast<std::uintmax_t>(facts.st_size) > maxBytes) fail("It is larger than a saved file can be");
    // The size is read again as the file is, for it may have grown since.
    std::string bytes(maxBytes + 1, '\0');
    std::size_t length = 0;
    while (length < bytes.size()) {
        const ssize_t got = ::read(descriptor, bytes.data() + length, bytes.size() - length);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) fail(lastError());
        if (got == 0) break;
        length += static_cast<std::size_t>(got);
    }
    if (length > maxBytes) fail("It is larger than a saved file can be");
    ::close(descriptor);
    bytes.resize(length);
    return bytes;
}

bool fileExists(const std::string& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

std::vector<std::string> listFiles(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code ignored;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, ignored)) {
        if (entry.is_regular_file(ignored)) names.push_back(entry.path().filename());
    }
    std::sort(names.begin(), names.end());
    return names;
}

WriteError writeFileAtomically(const std::string& path, std::string_view bytes) {
    std::string temporary;
    const Opened opened = openTemporaryFor(path, temporary);
    if (opened.descriptor < 0) return opened.error;
    WriteError error = writeAndClose(opened, bytes, WriteMode::Flush);
    if (!error) error = renameFile(temporary, path);
    if (error) ::unlink(temporary.c_str());
    return error;
}

void removeLeftTemporaries(const std::string& folder) {
    std::error_code ignored;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, ignored)) {
        if (!entry.is_directory(ignored) && isTemporaryName(entry.path().filename().string())) {
            fs::remove(entry.path(), ignored);
        }
    }
}

WriteError saveStringToFile(std::string_view text, const std::string& path, Log& log) {
    if (path.empty()) return {};
    WriteError error = writeFileAtomically(path, std::string(byteOrderMark).append(text));
    if (error) log.error("Error writing file '" + path + "': " + *error);
    return error;
}

WriteError appendToFile(const std::string& path, std::string_view bytes, std::size_t startAnewPast) {
    const Opened opened = openMakingFolders(path, O_APPEND);
    struct stat facts {};
    if (opened.descriptor >= 0 && ::fstat(opened.descriptor, &facts) == 0 &&
        static_cast<std::uintmax_t>(facts.st_size) + bytes.size() > startAnewPast) {
        if (::ftruncate(opened.descriptor, 0) != 0) {
            WriteError error = lastError();
            ::close(opened.descriptor);
            return error;
        }
    }
    return writeAndClose(opened, bytes, WriteMode::Append);
}

WriteError checkWritable(const std::string& folder) {
    std::string temporary;
    const Opened opened = openTemporaryFor(folder + "/write-check", temporary);
    if (opened.descriptor < 0) return opened.error;
    ::close(opened.descriptor);
    if (::unlink(temporary.c_str()) != 0) return lastError();
    return {};
}

WriteError renameFile(const std::string& from, const std::string& to) {
    if (::rename(from.c_str(), to.c_str()) != 0) return lastError();
    flushFolderOf(to);
    return {};
}

std::string damagedName(const std::string& path, std::string_view stem) {
    const fs::path file(path);
    const std::string base =
        (file.parent_path() / (stem.empty() ? file.stem().string() : std::string(stem))).string() + ".damaged";
    std::string target;
    for (int number = 1; target.empty() || isAnythingAt(target); ++number) {
        target = base + std::to_string(number) + file.extension().string();
    }
    return target;
}

WriteError setAside(const std::string& path, std::string_view stem) {
    return renameFile(path, damagedName(path, stem));
}

namespace {

/// A folder's lock is the process's, as a file's lock is, so that a second lock of it in the same process holds too:
/// the first descriptor keeps it until the last of them goes.
class FolderLocks {
public:
    using Key = std::pair<unsigned long, unsigned long>;

    /// Takes over the descriptor of the folder. False when another process holds the folder.
    bool take(int descriptor, Key& key) {
        struct stat facts {};
        if (::fstat(descriptor, &facts) != 0) return ::close(descriptor), false;
        key = {static_cast<unsigned long>(facts.st_dev), static_cast<unsigned long>(facts.st_ino)};
        const std::scoped_lock guard(mutex);
        auto found = held.find(key);
        if (found != held.end() && found->second.owner == ::getpid()) {
            ::close(descriptor);
            ++found->second.count;
            return true;
        }
        // The lock of a process that this one was forked from is that process's alone.
        if (found != held.end()) held.erase(found);
        if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
            const int cause = errno;
            ::close(descriptor);
            errno = cause;
            return false;
        }
        held.emplace(key, Held{descriptor, 1, ::getpid()});
        return true;
    }

    void release(const Key& key) {
        const std::scoped_lock guard(mutex);
        auto found = held.find(key);
        if (found != held.end() && found->second.owner == ::getpid() && --found->second.count == 0) {
            ::close(found->second.descriptor);
            held.erase(found);
        }
    }

    static FolderLocks& ofProcess() {
        static FolderLocks locks;
        return locks;
    }

private:
    struct Held {
        int descriptor;
        int count;
        pid_t owner;
    };
    std::mutex mutex;
    std::map<Key, Held> held;
};

bool isBusy() {
    return errno == EACCES || errno == EAGAIN || errno == EWOULDBLOCK;
}

}  // namespace

FileLock::FileLock(const std::string& path) : descriptor(openMakingFolders(path, 0).descriptor) {
    if (descriptor >= 0) {
        held = ::lockf(descriptor, F_TLOCK, 0) == 0;
        heldByAnother = !held && isBusy();
        onFile = held || heldByAnother;
        // A file system that keeps no locks of files, as some shared ones do, may still lock the folder.
        if (onFile) return;
        ::close(descriptor);
        descriptor = -1;
    }
    const int folder = ::open(fs::path(path).parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return;
    held = FolderLocks::ofProcess().take(folder, folderKey);
    heldByAnother = !held && isBusy();
}

FileLock::~FileLock() {
    if (descriptor >= 0) ::close(descriptor);
    if (!onFile && held) FolderLocks::ofProcess().release(folderKey);
}

}  // namespace cw
