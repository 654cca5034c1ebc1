/*
 * Sending somebody to a station takes two steps: a walk to its entry, then the placing. The first
 * tells a patient of the station as soon as it is initialised, before any walking; the second
 * tells them that they have arrived.
 */
#include "game/tasks/StationTasks.h"

#include "core/ClassInfo.h"
#include "game/characters/Patient.h"
#include "game/objects/Station.h"

namespace cw {
namespace {

Station& asStation(GameNode* node) {
    auto* station = dynamic_cast<Station*>(node);
    require(station, "The task needs a station");
    return *station;
}

}  // namespace

void StartSendToStationTask::describe(ClassInfo<StartSendToStationTask>& info) {
    info.field("station", &StartSendToStationTask::station);
}

StartSendToStationTask::StartSendToStationTask(Station& target) : station{.node = Handle<GameNode>(target)} {}

// The base reads the description first, since `actor` is needed right after it.
void StartSendToStationTask::init(const Table& desc) {
    WalkToTask::init(desc);
    auto* patient = dynamic_cast<Patient*>(actor.get());
    if (patient) patient->onSentTo(asStation(resolve(station)));
}

Vec2 StartSendToStationTask::destination() {
    return asStation(resolve(station)).entryPosition();
}

void PlaceInStationTask::describe(ClassInfo<PlaceInStationTask>& info) {
    info.field("station", &PlaceInStationTask::station);
}

PlaceInStationTask::PlaceInStationTask(Station& target) : station{.node = Handle<GameNode>(target)} {}

bool PlaceInStationTask::start() {
    Character& character = actorAs<Character>();
    // Taken before `place`, which may move the character; the hop starts from here.
    const Vec2 from = character.position;
    asStation(resolve(station)).place(character);
    character.hopFrom(from);
    if (auto* patient = dynamic_cast<Patient*>(&character)) patient->onArrived();
    // The placing is done at once, so nothing is left to update.
    return false;
}

}  // namespace cw
