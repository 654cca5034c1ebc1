#include "platform/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "core/Lexer.h"
#include "core/Log.h"

namespace cw {
namespace {

namespace fs = std::filesystem;

constexpr mode_t fileMode = 0644;

std::string lastError() {
    return std::generic_category().message(errno);
}

/// A folder that cannot be made shows as a file that cannot be opened.
int openMakingFolders(const std::string& path, int flags) {
    std::error_code ignored;
    fs::create_directories(fs::path(path).parent_path(), ignored);
    return ::open(path.c_str(), flags | O_WRONLY | O_CREAT | O_CLOEXEC, fileMode);
}

bool writeAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(written);
    }
    return true;
}

enum class WriteMode { ReplaceAndFlush, Append };

WriteError writeFile(const std::string& path, std::string_view bytes, WriteMode mode) {
    const int descriptor = openMakingFolders(path, mode == WriteMode::Append ? O_APPEND : O_TRUNC);
    if (descriptor < 0) return lastError();
    WriteError error;
    if (!writeAll(descriptor, bytes) || (mode != WriteMode::Append && ::fsync(descriptor) != 0)) error = lastError();
    if (::close(descriptor) != 0 && !error) error = lastError();
    return error;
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
    const std::string temporary = path + ".tmp";
    WriteError error = writeFile(temporary, bytes, WriteMode::ReplaceAndFlush);
    if (!error) error = renameFile(temporary, path);
    if (error) ::unlink(temporary.c_str());
    return error;
}

WriteError saveStringToFile(std::string_view text, const std::string& path, Log& log) {
    if (path.empty()) return {};
    const WriteError error = writeFileAtomically(path, std::string(byteOrderMark).append(text));
    if (error) log.error("Error writing file '" + path + "': " + *error);
    return error;
}

WriteError appendToFile(const std::string& path, std::string_view bytes) {
    return writeFile(path, bytes, WriteMode::Append);
}

WriteError renameFile(const std::string& from, const std::string& to) {
    if (::rename(from.c_str(), to.c_str()) != 0) return lastError();
    flushFolderOf(to);
    return {};
}

FileLock::FileLock(const std::string& path) : descriptor(openMakingFolders(path, 0)) {
    heldByAnother = descriptor >= 0 && ::lockf(descriptor, F_TLOCK, 0) != 0 && (errno == EACCES || errno == EAGAIN);
}

FileLock::~FileLock() {
    if (descriptor >= 0) ::close(descriptor);
}

}  // namespace cw
