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
        for (const auto& [key, newValue] : delivered.table().fields()) {
            engine.globals.ensureTable("defaultValues").set(key, newValue);
            valueUpdated(key, newValue);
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
