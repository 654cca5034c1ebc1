#pragma once

#include "game/characters/StationaryCharacter.h"

namespace cw {

enum class HelperType { Cleaner, Entertainer, Restocker };

constexpr auto enumNames(HelperType) {
    return std::array{"cleaner", "entertainer", "restocker"};
}

/// The room's helper. The cleaner works on the objects that name it, the entertainer is selected with a click and sent
/// to a station, and the restocker refills, in batches, the objects that list it among their status objects.
class CleanerEntertainerRestocker : public StationaryCharacter {
public:
    static void describe(ClassInfo<CleanerEntertainerRestocker>& info);
    void init(const Table& desc) override;
    /// Registers the helper with the level as what `helperType` says.
    void updateHelperType();

    bool allowWork(Character& actor) override;
    bool onClick() override;
    void onActorWorkStart(WorkTask& task, bool success) override;
    bool status_onDisplayStockChange(Object& source) override;

    /// A batch of restock tasks is queued and not finished.
    bool isRestocking() const { return static_cast<bool>(batchEnd); }

    HelperType helperType = HelperType::Cleaner;
    bool enterFromEntrance = true;
    /// From the start of a batch until the restocker is back on the wait spot.
    bool isActive = false;

    /// An object is refilled at or below this stock.
    int stockBelowRefill = 1;
    std::string restockAnimation = "work";
    /// Negative fits one loop of the animation to the object's restock interval.
    double restockFrameTime = -1;
    WhenFinished restockWhenFinished = WhenFinished::Default;
    /// While set, only forced batches are made.
    bool forceRestockAll = false;
    /// Asks for one batch over every watched object.
    bool doForceRestockAll = false;

protected:
    void onTick(double ms) override;

private:
    bool isDue(const Object& object) const;
    void queueRestock(Object& object);
    void queueWalkBack();

    std::vector<Handle<Object>> watched;
    Handle<Task> batchEnd;
    Handle<Task> walkBackTask;
    bool isWalkingToStartPosition = true;
};

}  // namespace cw
