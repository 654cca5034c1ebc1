/*
 * Builds a Treatment from a record of the level's data, filling in defaults that depend on other
 * fields. Lookup by id goes through find, which also covers bare product ids and insists on a
 * station; fromTable alone checks nothing.
 */
#include "game/characters/Treatment.h"

#include <algorithm>

#include "core/Convert.h"
#include "game/level/GameLevel.h"

namespace cw {
namespace {

Treatment::Pose poseOf(const Table& record, const std::string& key) {
    // For the key "animation" the pace comes from "animationFrameTime"; without that field it is
    // -1, the usual pace.
    return {fieldOf<std::string>(record, key), fieldOf(record, key + "FrameTime", -1.0)};
}

}  // namespace

Treatment Treatment::fromTable(const Table& record) {
    Treatment treatment{.record = record};
    if (record["station"].isString()) {
        treatment.stations = {record["station"].string()};
    } else {
        readField(record, "station", treatment.stations);
    }
    treatment.isAutomatic = record["type"] == Value("autotreatment");
    // Only a default, so it has to come before the record's own showWorkClock is read.
    treatment.showWorkClock = treatment.isAutomatic;
    treatment.work = poseOf(record, "animation");
    treatment.patient = poseOf(record, "patientAnimation");
    // The fallback takes the whole pose, so the frame time then comes from the patient's animation
    // too.
    treatment.cure = poseOf(record, record.has("treatmentAnimation") ? "treatmentAnimation" : "patientAnimation");
    readField(record, "products", treatment.products);
    readField(record, "workIcon", treatment.workIcon);
    readField(record, "minigame", treatment.minigame);
    readField(record, "animationCycles", treatment.animationCycles);
    readField(record, "animationDirection", treatment.animationDirection);
    readField(record, "duration", treatment.duration);
    readField(record, "workPos", treatment.workPos);
    readField(record, "treatmentDuration", treatment.treatmentDuration);
    readField(record, "showWorkClock", treatment.showWorkClock);
    readField(record, "startTreatmentSound", treatment.startTreatmentSound);
    readField(record, "workSound", treatment.workSound);
    readField(record, "startCureSound", treatment.startCureSound);
    return treatment;
}

Treatment Treatment::find(const GameLevel& level, const std::string& id) {
    const TablePtr listed = (*level.treatments)[id].tablePtr();
    // Only an id starting with '#' may be missing from the list.
    require(listed || id.starts_with('#'), "Treatment not found: '" + id + "'");
    Treatment treatment = fromTable(listed ? *listed : level.productTreatment);
    treatment.id = id;
    // Replaces whatever products the shared record names: "#x" gets just {"#x"}.
    if (!listed) treatment.products = {id};
    require(!treatment.stations.empty(), "The treatment '" + id + "' names no station");
    return treatment;
}

bool Treatment::isGivenAt(std::string_view kind) const {
    return std::ranges::find(stations, kind) != stations.end();
}

}  // namespace cw
