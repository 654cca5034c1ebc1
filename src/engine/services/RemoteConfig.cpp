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
    const auto reply = readFile(engine.saveDir() + "/remote-config.json");
    if (!reply) return;
    try {
        const Value delivered = parseJSON(*reply);
        for (const auto& [key, newValue] : delivered.table().fields()) {
            engine.globals.ensureTable("defaultValues").set(key, newValue);
            valueUpdated(key, newValue);
        }
    } catch (const Fault& failure) {
        engine.log.warning(std::string("The remote configuration is unusable: ") + failure.what());
    }
}

void RemoteConfig::valueUpdated(const Value& key, const Value& newValue) {
    if (key.isAbsent() || newValue.isAbsent()) return;
    analytics.firebaseTrackEvent(key.toString() + "_" + newValue.toString());
}

}  // namespace cw
