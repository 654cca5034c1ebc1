/*
 * Builds the saved-data path from the `saveDataAppend` flag by filling in its hooks in list order.
 * A result that does not start with '/' then goes below a base folder that the `saveDataLocalOnly`
 * flag picks.
 */
#include "engine/profile/SaveFolder.h"

#include <cstdlib>

#include "core/Convert.h"

namespace cw {
namespace {

/// The XDG convention ignores a variable that does not hold a full path.
std::string folderFromEnvironment(const char* variable, const std::string& fallback) {
    const char* value = std::getenv(variable);
    return value && value[0] == '/' ? value : fallback;
}

}  // namespace

std::string resolveSaveFolder(const Table& buildFlags, const std::string& dataDir, std::string_view language) {
    const std::string home = folderFromEnvironment("HOME", ".");
    const std::string localData = folderFromEnvironment("XDG_DATA_HOME", home + "/.local/share");
    const std::string sharedData = "/var/games";
    const std::pair<std::string_view, std::string> hooks[] = {
        {"<shared app data>", sharedData},
        {"<local app data>", localData},
        {"<game name>", fieldOf<std::string>(buildFlags, "gameName")},
        {"<app dir>", dataDir + "/.."},
        {"<desktop>", folderFromEnvironment("XDG_DESKTOP_DIR", home + "/Desktop")},
        {"<temp>", folderFromEnvironment("TMPDIR", "/tmp")},
        {"<studio>", fieldOf<std::string>(buildFlags, "studioName")},
        {"<language>", std::string(language)},
    };

    std::string path = fieldOf<std::string>(buildFlags, "saveDataAppend");
    // Text that one hook puts in may hold a hook from further down the list, which is then filled
    // in as well, so the order of the list counts.
    for (const auto& [hook, text] : hooks) {
        // The search goes on behind the inserted text, so a text that contains its own hook cannot
        // loop for ever.
        for (std::size_t at = path.find(hook); at != path.npos; at = path.find(hook, at + text.size())) {
            path.replace(at, hook.size(), text);
        }
    }
    if (path.starts_with('/')) return path;
    return (buildFlags["saveDataLocalOnly"].isTrue() ? localData : sharedData) + "/" + path;
}

}  // namespace cw
