#pragma once

#include "game/tasks/WalkToTask.h"

namespace cw {

class Station;

/// Keeps `station` for the actor from the moment it is queued, and walks them there.
class StartSendToStationTask : public WalkToTask {
public:
    static void describe(ClassInfo<StartSendToStationTask>& info);
    StartSendToStationTask() = default;
    explicit StartSendToStationTask(Station& target);
    void init(const Table& desc) override;

protected:
    Vec2 destination() override;

private:
    NodeRef station;
};

/// Puts the actor into `station`.
class PlaceInStationTask : public Task {
public:
    static void describe(ClassInfo<PlaceInStationTask>& info);
    PlaceInStationTask() = default;
    explicit PlaceInStationTask(Station& target);

protected:
    bool start() override;

private:
    NodeRef station;
};

}  // namespace cw
