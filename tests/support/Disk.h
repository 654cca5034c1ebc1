#pragma once

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <string>

namespace cw {

/// Fails every write of more than a few bytes for as long as it lives, as a full disk would.
class FullDisk {
public:
    FullDisk() : usualHandler(std::signal(SIGXFSZ, SIG_IGN)) {
        ::getrlimit(RLIMIT_FSIZE, &usual);
        const rlimit tiny{10, usual.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &tiny);
    }
    FullDisk(const FullDisk&) = delete;
    ~FullDisk() {
        ::setrlimit(RLIMIT_FSIZE, &usual);
        std::signal(SIGXFSZ, usualHandler);
    }

private:
    rlimit usual{};
    void (*usualHandler)(int);
};

/// A file of that size that takes next to no room on the disk.
inline bool makeSparseFile(const std::string& path, off_t size) {
    const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const bool made = descriptor >= 0 && ::ftruncate(descriptor, size) == 0;
    if (descriptor >= 0) ::close(descriptor);
    return made;
}

}  // namespace cw
