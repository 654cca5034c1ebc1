#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "pack/Hash.h"

namespace cw::pack {

/// One run of the packer: where it reads, where it writes, and what earlier runs have made. Paths are relative to
/// the source folder for reading and to the output folder for writing. `Jobs` may use it side by side.
class Build {
public:
    struct Folders {
        /// Holds art/, data/ and sound/.
        std::string source;
        std::string output;
        /// Several checkouts may share one, even at the same time.
        std::string cache;
    };

    explicit Build(Folders where) : folders(std::move(where)) {}

    /// The files at any depth below a folder whose names end in `ending`, in order.
    std::vector<std::string> sources(const std::string& folder, std::string_view ending = {}) const;
    bool hasSource(const std::string& path) const;
    /// An absolute path is read as it stands. Throws a `Fault` for a missing file.
    std::string read(const std::string& path) const;

    /// The fingerprint of the packer's own code in tools/pack/<folder>. A cache key begins with it, so that changing
    /// how things are made makes them anew.
    Hash codeHash(const std::string& folder) const;
    /// What `make` gave when it last ran under this key; it runs only if it never has.
    std::string cached(Hash key, const std::function<std::string()>& make);
    /// How many results `cached` has had to make.
    int madeCount() const { return made; }

    /// Leaves the file alone when it holds these bytes already. Writing a path twice is a `Fault`.
    void write(const std::string& path, std::string_view bytes);
    /// What this run has written; a `Fault` for any other path.
    std::string readOutput(const std::string& path) const;
    /// Deletes whatever this run has not written from the output folder.
    void removeStaleFiles();

    const Folders folders;

private:
    mutable std::mutex mutex;
    std::set<std::string> written;
    std::atomic<int> made = 0;
};

}  // namespace cw::pack
