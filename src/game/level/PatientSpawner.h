#pragma once

#include <map>
#include <span>
#include <string>
#include <vector>

#include "core/Table.h"

namespace cw {

class Character;
class GameLevel;
class Random;

/// Deals `count` patient types in the proportions of their weights, shuffled. What rounding down leaves over goes to
/// distinct types drawn at random.
std::vector<std::string> dealPatientTypes(const std::map<std::string, double>& weights, std::size_t count,
                                          Random& random);

/// Runs a shift's spawn list: fires each entry as a trigger when its delay has passed, and makes the patients.
class PatientSpawner {
public:
    explicit PatientSpawner(GameLevel& owner) : level(owner) {}

    /// Deals a type to each spawn entry of the level.
    void createPatientTriggerTraitsList();
    void update(double ms);
    /// Answers a "spawn" trigger.
    void handleSpawn(Table& meta);
    /// Null in animation mode.
    Character* spawnPatient(const Table& meta);

    bool hasSpawnedAll() const { return nextEntry >= entries().size(); }
    std::span<const Value> entriesToCome() const { return std::span(entries()).subspan(nextEntry); }
    /// The share of the spawn list's time that has passed.
    double progress() const;
    /// The time from the shift's start to the last entry, in ms.
    double duration() const;
    const std::vector<std::string>& patientTriggerTraitsList() const { return dealtTraits; }

private:
    const std::vector<Value>& entries() const;
    Table startDescription(const Table& meta);
    std::string traitsFor(const Table& meta) const;
    /// Twins in the room read as one patient seen twice, so the next type dealt is one whose look nobody there has,
    /// if any is left.
    void dealUnseenLookNext();

    GameLevel& level;
    std::vector<std::string> dealtTraits;
    std::size_t nextTraits = 0;
    std::size_t nextEntry = 0;
    double timeSinceEntry = 0;
    int patientId = 0;
};

}  // namespace cw
