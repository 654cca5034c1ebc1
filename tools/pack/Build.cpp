/*
 * Reads sources, keeps results in a cache by key, and writes the output folder while noting each
 * path written. That note drives the rest: it rejects a second write, vouches for readOutput and
 * tells removeStaleFiles what to keep, so stale files may go only after the last write.
 */
#include "pack/Build.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>

#include "core/Fault.h"
#include "platform/Files.h"

namespace cw::pack {
namespace {

namespace fs = std::filesystem;

// Through a name of its own, so that another run sees the whole file or none.
void replaceFile(const fs::path& path, std::string_view bytes) {
    fs::create_directories(path.parent_path());
    // The draft lies beside its target, so the rename stays on one file system; the random ending
    // keeps two runs from sharing a draft.
    const fs::path draft = path.string() + "." + std::to_string(std::random_device()());
    std::ofstream file(draft, std::ios::binary);
    file.write(bytes.data(), std::ssize(bytes));
    // Closing flushes the last bytes, so the check below also sees a failure there.
    file.close();
    require(file.good(), "Cannot write " + path.string());
    fs::rename(draft, path);
}

std::vector<std::string> filesBelow(const fs::path& root, const std::string& folder) {
    std::vector<std::string> paths;
    if (!fs::is_directory(root / folder)) return paths;
    for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
        if (entry.is_regular_file()) paths.push_back(entry.path().lexically_relative(root).string());
    }
    // Directory order is unspecified, and codeHash depends on the order of its files.
    std::ranges::sort(paths);
    return paths;
}

}  // namespace

std::vector<std::string> Build::sources(const std::string& folder, std::string_view ending) const {
    std::vector<std::string> paths = filesBelow(folders.source, folder);
    std::erase_if(paths, [&](const std::string& path) { return !path.ends_with(ending); });
    return paths;
}

bool Build::hasSource(const std::string& path) const {
    return fileExists(fs::path(folders.source) / path);
}

std::string Build::read(const std::string& path) const {
    std::optional<std::string> bytes = readFile(fs::path(folders.source) / path);
    require(bytes.has_value(), "Cannot read " + path);
    return std::move(*bytes);
}

Hash Build::codeHash(const std::string& folder) const {
    Hash hash = Hash().with(folder);
    for (const std::string& path : sources("tools/pack/" + folder)) hash = hash.with(read(path));
    return hash;
}

std::string Build::cached(Hash key, const std::function<std::string()>& make) {
    const fs::path entry = fs::path(folders.cache) / key.text();
    // No lock is held here, so two jobs with one key may both run make.
    if (auto bytes = readFile(entry)) return std::move(*bytes);
    std::string bytes = make();
    replaceFile(entry, bytes);
    ++made;
    return bytes;
}

void Build::write(const std::string& path, std::string_view bytes) {
    {
        // The lock guards only the set; the file work below runs in parallel.
        const std::lock_guard lock(mutex);
        require(written.insert(path).second, path + " is made twice");
    }
    const fs::path target = fs::path(folders.output) / path;
    if (readFile(target) != bytes) replaceFile(target, bytes);
}

std::string Build::readOutput(const std::string& path) const {
    const std::lock_guard lock(mutex);
    require(written.contains(path), path + " has not been packed");
    // Joining an absolute path to the source folder yields the absolute path, so read can serve
    // the output too.
    return read(fs::absolute(folders.output) / path);
}

void Build::removeStaleFiles() {
    for (const std::string& path : filesBelow(folders.output, "")) {
        if (written.contains(path)) continue;
        fs::path stale = fs::path(folders.output) / path;
        // After out/a/b/old.png goes, a/b and then a go if empty; the climb stops at out itself.
        do {
            fs::remove(stale);
            stale = stale.parent_path();
        } while (!fs::equivalent(stale, folders.output) && fs::is_empty(stale));
    }
}

}  // namespace cw::pack
