#pragma once

#include <string>
#include <string_view>

namespace cw {

class Table;

/// The saved-data folder that the build flags name: `saveDataAppend` with its hooks filled in, below the user's XDG
/// data folder unless it is a full path by then.
std::string resolveSaveFolder(const Table& buildFlags, const std::string& dataDir, std::string_view language);

}  // namespace cw
