#pragma once

#include "game/objects/Object.h"

namespace cw {

class Counter;
class Patient;

/// Checks out everybody who waits to pay at its counters. Several at once make a combo.
class CashRegister : public Object {
public:
    static void describe(ClassInfo<CashRegister>& info);
    void init(const Table& desc) override;
    void onLevelInitialized() override;

    /// Those that it names, or else all the level's.
    std::vector<Counter*> getCounters() const;
    std::vector<Patient*> payingPatients() const;

    bool onClick() override;
    std::optional<bool> onWorkStart(WorkTask& task) override;
    void onWorkFinish(WorkTask& task) override;

private:
    std::vector<Patient*> makePatientsPay();
    void countCombo(std::size_t patients);
    void ring();

    std::vector<std::string> counterNames;
    /// Each is a counter or its name.
    std::vector<Value> counters;
};

}  // namespace cw
