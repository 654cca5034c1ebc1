#pragma once

#include <fcntl.h>
#include <grp.h>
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

/// For a child process, such as a death test's: gives root's rights up when the test runs as root, so that the modes of
/// files bind it as they bind a player. False when it cannot.
inline bool actAsNobody() {
    constexpr uid_t nobody = 65534;
    if (::geteuid() != 0) return true;
    return ::setgroups(0, nullptr) == 0 && ::setgid(nobody) == 0 && ::setuid(nobody) == 0;
}

/// A file of that size that takes next to no room on the disk.
inline bool makeSparseFile(const std::string& path, off_t size) {
    const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const bool made = descriptor >= 0 && ::ftruncate(descriptor, size) == 0;
    if (descriptor >= 0) ::close(descriptor);
    return made;
}

}  // namespace cw
