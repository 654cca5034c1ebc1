#pragma once

#include <fcntl.h>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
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

/// For a child process, such as a death test's: gives root's powers up when the test runs as root, so that the modes
/// of files bind it as they bind a player. It stays root, the owner of what the test made and of a checkout that only
/// root may read, and loses only the right to pass over modes. False when it cannot.
inline bool giveUpRootsPowers() {
    if (::geteuid() != 0) return true;
    __user_cap_header_struct header{.version = _LINUX_CAPABILITY_VERSION_3, .pid = 0};
    __user_cap_data_struct none[_LINUX_CAPABILITY_U32S_3]{};
    return ::syscall(SYS_capset, &header, none) == 0;
}

/// A file of that size that takes next to no room on the disk.
inline bool makeSparseFile(const std::string& path, off_t size) {
    const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const bool made = descriptor >= 0 && ::ftruncate(descriptor, size) == 0;
    if (descriptor >= 0) ::close(descriptor);
    return made;
}

}  // namespace cw
