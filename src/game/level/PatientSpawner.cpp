/*
 * Deals patient types to a shift's spawn entries, fires the entries as time passes, and builds the
 * patients. The update passes each due entry to the level as a trigger; a spawn trigger is
 * answered by cleaning its table, choosing a type, and adding a character described by defaults
 * with the table's fields on top. Types must be dealt before the first spawn that names none of
 * its own. The position in the entry list and the position in the dealt types move separately,
 * since an entry need not produce a patient.
 */
#include "game/level/PatientSpawner.h"

#include <algorithm>
#include <array>
#include <set>

#include "core/Class.h"
#include "core/Convert.h"
#include "core/Expression.h"
#include "core/TableOps.h"
#include "engine/Engine.h"
#include "game/characters/Patient.h"
#include "game/level/GameLevel.h"

namespace cw {
namespace {

constexpr Vec2 entranceOfLastResort{512, 300};
/// These belong to the trigger rather than to the patient.
constexpr std::array triggerKeys{"trigger", "triggers", "delay", "type", "root", "params"};

double delayOf(const Value& entry) {
    return fieldOf(entry.table(), "delay", 0.0);
}

/// A cutscene's `TriggerTask` hands itself over as the meta. What the step reads itself (its class, actor, timing and
/// skip flags) is the step's, not the patient's, and is dropped before `params` can name a class of its own.
void dropFieldsOfTheStep(Table& meta) {
    const TesselObject* step = meta["root"].object();
    if (!step || !step->getClass()) return;
    std::vector<std::string> own{"class", "comment"};
    // Gathers the keys first and clears them afterwards, so the table does not change while it is
    // being walked.
    for (const auto& [key, value] : meta.fields()) {
        if (key.isString() && step->getClass()->findAccessors(key.string())) own.push_back(key.string());
    }
    for (const std::string& key : own) meta.set(key, {});
}

// No clock means there was nothing to reserve. A clock that is present, as an object or as a
// table, counts as failed unless its field is true.
bool hasFailedReservation(const Value& clock) {
    if (clock.isAbsent()) return false;
    return !(clock.object() ? clock.object()->getField("reservationSuccess") : clock["reservationSuccess"]).isTrue();
}

}  // namespace

std::vector<std::string> dealPatientTypes(const std::map<std::string, double>& weights, std::size_t count,
                                          Random& random) {
    double total = 0;
    for (const auto& [id, weight] : weights) total += weight;

    std::vector<std::string> dealt, candidates;
    for (const auto& [id, weight] : weights) {
        // Rounds each share down: weights 2 and 1 with a count of 4 give 2 and 1, which leaves a
        // shortfall of 1.
        if (total > 0) dealt.insert(dealt.end(), static_cast<std::size_t>(count * weight / total), id);
        candidates.push_back(id);
    }
    random.shuffle(candidates);
    const std::size_t shortfall = count - dealt.size();
    // Rounding costs each type at most one patient, so weights with a positive total always leave
    // enough candidates. The check is for an empty table or weights that add up to 0.
    require(shortfall <= candidates.size(), "The level has too few patient types with a chance");
    dealt.insert(dealt.end(), candidates.begin(), candidates.begin() + shortfall);
    // Until now the list is grouped by type with the leftovers at the end, so it needs a shuffle
    // of its own.
    random.shuffle(dealt);
    return dealt;
}

const std::vector<Value>& PatientSpawner::entries() const {
    return level.triggers->list();
}

void PatientSpawner::createPatientTriggerTraitsList() {
    // The fallback is stored in the level because the search for an unseen look reads the same
    // table later.
    if (!level.availablePatientTraits) level.availablePatientTraits = level.patientChances;
    require(level.availablePatientTraits.has_value(),
            "This level does not have table 'availablePatientTraits/patientChances'.");
    const auto spawns =
        std::ranges::count(entries(), Value("spawn"), [](const Value& entry) { return entry["trigger"]; });
    dealtTraits = dealPatientTypes(*level.availablePatientTraits, spawns, level.engine().random);
    nextTraits = 0;
}

void PatientSpawner::update(double ms) {
    timeSinceEntry += ms;
    // A delay counts from the entry before, and one long frame can fire several: with delays of
    // 1000 and 500, 1600 ms fire both and carry 100 over.
    while (!hasSpawnedAll() && timeSinceEntry >= delayOf(entries()[nextEntry])) {
        // Moves on before firing, so code run by the trigger finds this entry already behind it,
        // and a skipped entry is not tried again.
        const Value entry = entries()[nextEntry++];
        timeSinceEntry -= delayOf(entry);
        const auto trigger = fieldOf<std::string>(entry.table(), "trigger", "spawn");
        if (!level.shouldCreateTrigger(trigger, entry.table())) continue;
        level.engine().log.guard([&] { level.fireTrigger(trigger, entry.table()); });
    }
}

// Adds the delays of the fired entries to the time since the last: with delays of 1000 and 3000,
// 2000 ms in gives (1000 + 1000) / 4000 = 0.5. The time runs on after the last entry, hence the
// cap; a list without any delay counts as done.
double PatientSpawner::progress() const {
    double passed = timeSinceEntry;
    for (std::size_t i = 0; i < nextEntry; ++i) passed += delayOf(entries()[i]);
    const double total = duration();
    return total > 0 ? std::min(passed / total, 1.0) : 1;
}

double PatientSpawner::duration() const {
    double total = 0;
    for (const Value& entry : entries()) total += delayOf(entry);
    return total;
}

void PatientSpawner::handleSpawn(Table& meta) {
    dropFieldsOfTheStep(meta);
    if (meta["params"].isString()) {
        const Value params = tryParseAsTable(level.engine(), meta["params"]);
        if (params.isTable()) table::copy_into(meta, params.table());
    }
    // Tested after `params` is merged, as the clock may come from there. Leaving here keeps the
    // dealt type for the next spawn.
    if (hasFailedReservation(meta["clockSprite"])) return;
    if (!meta.has("traits")) dealUnseenLookNext();
    // A patient who brought traits of their own still uses up a dealt type, unless
    // `fromPatientList` is false. Without a patient nothing is used up.
    if (spawnPatient(meta) && !meta["fromPatientList"].isFalse()) ++nextTraits;
}

void PatientSpawner::dealUnseenLookNext() {
    if (nextTraits >= dealtTraits.size()) return;
    std::set<std::string> present;
    for (const Patient* patient : level.patients()) present.insert(patient->base());
    const auto next = dealtTraits.begin() + static_cast<std::ptrdiff_t>(nextTraits);
    // Different types can share a `base`, so looks are compared instead of type ids; a type
    // without one is its own look.
    const auto lookOf = [&](const std::string& traits) {
        const Value& type = level.engine().globals["characterTypes"][traits];
        return type.isTable() ? fieldOf(type.table(), "base", traits) : traits;
    };
    const auto unseen = std::find_if(next, dealtTraits.end(),
                                     [&](const std::string& traits) { return !present.contains(lookOf(traits)); });
    // Swapping keeps the dealt mix: if A is next and in the room, A, B becomes B, A, and A comes
    // later.
    if (unseen != dealtTraits.end()) return std::iter_swap(next, unseen);
    // Near the end of the list every type left may be in the room; then one that is not stands in.
    for (const auto& [traits, weight] : *level.availablePatientTraits) {
        // Overwrites the dealt type, so here the mix does change. If no look is free, the dealt
        // type stays and a twin appears.
        if (weight > 0 && !present.contains(lookOf(traits))) return void(*next = traits);
    }
}

Character* PatientSpawner::spawnPatient(const Table& meta) {
    if (level.engine().globals["g_animationMode"].isTrue()) return nullptr;
    Table desc = startDescription(meta);
    // Works on a deep copy, so clearing the trigger's keys leaves the caller's table as it was.
    const TablePtr fields = table::copy(meta, table::deep);
    for (const char* key : triggerKeys) fields->set(key, {});
    table::copy_into(desc, *fields);
    GameNode* added = level.add(desc);
    // The table may name another class than Patient, so only real patients are admitted, and
    // something that is no Character yields null.
    if (auto* patient = dynamic_cast<Patient*>(added)) patient->admit();
    return dynamic_cast<Character*>(added);
}

Table PatientSpawner::startDescription(const Table& meta) {
    Vec2 entrance = entranceOfLastResort;
    // Entrances in the table replace the level's own. With no list at all the fixed point serves,
    // but an empty list is an error.
    if (const auto entrances = fieldOf(meta, "entrances", level.entrances)) {
        require(!entrances->empty(), "The room has no entrances!");
        entrance = level.engine().random.pick(*entrances);
    }
    return {{"class", "Patient"},        {"name", "Patient " + std::to_string(++patientId)},
            {"quickBonus", true},        {"enter_queue", "enter_queue"},
            {"traits", traitsFor(meta)}, {"x", entrance.x},
            {"y", entrance.y},           {"startHealth", level.calcValueI("startHealth")}};
}

std::string PatientSpawner::traitsFor(const Table& meta) const {
    // Guards the index below: a spawn without traits needs a dealt type that is still unused.
    require(meta.has("traits") || nextTraits < dealtTraits.size(), "More patients are spawned than types were dealt");
    std::string traits = meta.has("traits") ? meta["traits"].string() : dealtTraits[nextTraits];
    require(level.engine().globals["characterTypes"][traits].isTable(), "Patient type not found: '" + traits + "'");
    return traits;
}

}  // namespace cw
