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
    const std::string path = engine.saveDir() + "/analytics.log";
    const std::string line = *serializeToJSON(std::move(event)) + "\n";
    WriteError error = appendToFile(path, line, maxLogBytes);
    // Whatever else lies there, a folder or a pipe, goes out of the way, and the events start again in a new file.
    if (error == notAFileError && !setAside(path)) error = appendToFile(path, line, maxLogBytes);
    if (error) engine.log.warning("Cannot record an analytics event: " + *error);
}

}  // namespace cw
