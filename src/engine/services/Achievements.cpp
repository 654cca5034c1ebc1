/*
 * Records achievements as lines of platform ids in a file in the save folder. The file is read
 * again for each query, so no state is kept in memory, and a report first checks it to avoid a
 * second entry.
 */
#include "engine/services/Achievements.h"

#include "core/Convert.h"
#include "engine/Engine.h"
#include "platform/Files.h"

namespace cw {
namespace {

std::string_view platformOf(const Table& flags) {
    if (flags["isKindle"].isTrue()) return "kindle";
    if (flags["isAndroidStore"].isTrue()) return "androidStore";
    if (flags["isiPhone"].isTrue() || flags["isiOSUniversal"].isTrue() || flags["isiPad"].isTrue()) return "ios";
    return "desktop";
}

}  // namespace

void Achievements::chooseIds(Table& globals) {
    globals.set("achievementIds", globals["achievementIdsByPlatform"][platformOf(globals)]);
}

std::string Achievements::getAchievementId(std::string_view key) const {
    // A key without an entry in the table is its own id.
    return fieldOf(engine.globals["achievementIds"].table(), key, std::string(key));
}

void Achievements::report(std::string_view key) {
    if (isReported(key)) return;
    const WriteError error = appendToFile(path(), getAchievementId(key) + "\n");
    if (error) engine.log.warning("Cannot report an achievement: " + *error);
}

bool Achievements::isReported(std::string_view key) const {
    // The leading line break lets the first id be found like the rest. Matching whole lines keeps
    // "A1" from being found in a file that holds only "A10".
    std::string lines = "\n";
    try {
        lines += readSavedFile(path()).value_or("");
    } catch (const Fault& damage) {
        // The reports start again in a new file, as on a new machine.
        engine.log.warning(damage.what());
        if (const WriteError error = setAside(path())) engine.log.error("Cannot set it aside: " + *error);
    }
    return lines.find("\n" + getAchievementId(key) + "\n") != lines.npos;
}

std::string Achievements::path() const {
    return engine.saveDir() + "/achievements.log";
}

}  // namespace cw
