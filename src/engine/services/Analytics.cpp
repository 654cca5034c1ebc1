#include "engine/services/Analytics.h"

#include "core/Json.h"
#include "engine/Engine.h"
#include "platform/Files.h"

namespace cw {

void Analytics::firebaseTrackEvent(std::string_view name, const Table& parameters, std::string_view extra) {
    record({{"event", name}, {"parameters", parameters}, {"extra", extra}});
}

void Analytics::playTestTrackEvent(std::string_view name) {
    record({{"event", name}, {"playTest", true}});
}

void Analytics::record(Table event) {
    const WriteError error =
        appendToFile(engine.saveDir() + "/analytics.log", *serializeToJSON(std::move(event)) + "\n");
    if (error) engine.log.warning("Cannot record an analytics event: " + *error);
}

}  // namespace cw
