/*
 * Answers requests from a saved table instead of a server: reading returns it, and setting merges
 * the body into it and saves the result.
 */
#include "engine/services/Backend.h"

#include "core/TableOps.h"
#include "engine/Engine.h"
#include "engine/profile/SavedTable.h"

namespace cw {

std::optional<Table> Backend::request(std::string_view endpoint, const Table& body) {
    // An endpoint whose global is not set fails like an unknown one.
    if (!engine.globals.has(endpoint)) return {};
    if (endpoint == "EndPointGetUserData") return statistics();
    if (endpoint == "EndPointGetFriendsLeaderBoard") return Table::listOf({statistics()});
    if (endpoint != "EndPointSetUserData") return {};

    Table updated = statistics();
    // When saving fails, the request fails too, and the caller gets no table.
    if (saveTable(table::copy_into(updated, body), path(), engine.log)) return {};
    return updated;
}

Table Backend::statistics() const {
    try {
        if (auto saved = loadTableIfThere(path())) return std::move(*saved);
    } catch (const Fault& damage) {
        engine.log.warning(damage.what());
        // A damaged file is moved out of the way, and the statistics start again empty.
        if (const WriteError error = setAside(path())) engine.log.error("Cannot set it aside: " + *error);
    }
    return {};
}

std::string Backend::path() const {
    return engine.saveDir() + "/statistics.dat";
}

}  // namespace cw
