#pragma once

#include <string>

namespace cw {

/// A new, empty folder that goes with all it holds when this object does.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::string& path() const { return folder; }

private:
    std::string folder;
};

}  // namespace cw
