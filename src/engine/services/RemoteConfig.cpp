/*
 * Merges a saved JSON object into the global table `defaultValues`, which lookups read directly,
 * so a delivered value is seen by the next lookup. Each merged field is also turned into an
 * analytics event, up to a cap. A file that cannot be used is logged and set aside.
 */
#include "engine/services/RemoteConfig.h"

#include "core/Json.h"
#include "engine/Engine.h"
#include "engine/services/Analytics.h"
#include "platform/Files.h"

namespace cw {

const Value& RemoteConfig::value(std::string_view key) const {
    return engine.globals["defaultValues"][key];
}

void RemoteConfig::fetch() {
    const std::string path = engine.saveDir() + "/remote-config.json";
    try {
        const auto reply = readSavedFile(path);
        if (!reply) return;
        const Value delivered = parseJSON(*reply);
        std::size_t reported = 0;
        for (const auto& [key, newValue] : delivered.table().fields()) {
            engine.globals.ensureTable("defaultValues").set(key, newValue);
            // The counter also rises past the cap, so the warning below can give the full total:
            // of 130 fields, 100 are reported and the warning says 130.
            if (reported++ < maxReportedValues) valueUpdated(key, newValue);
        }
        if (reported > maxReportedValues) {
            engine.log.warning("The remote configuration delivered " + std::to_string(reported) +
                               " values, of which only the first " + std::to_string(maxReportedValues) +
                               " were reported");
        }
    } catch (const Fault& failure) {
        engine.log.warning(std::string("The remote configuration is unusable: ") + failure.what());
        if (const WriteError error = setAside(path)) engine.log.error("Cannot set it aside: " + *error);
    }
}

void RemoteConfig::valueUpdated(const Value& key, const Value& newValue) {
    if (key.isAbsent() || newValue.isAbsent()) return;
    analytics.firebaseTrackEvent(key.toString() + "_" + newValue.toString());
}

}  // namespace cw
