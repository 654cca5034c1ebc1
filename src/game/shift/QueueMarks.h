#pragma once

#include "engine/nodes/GameNode.h"

namespace cw {

class BaseLevel;
class Label;
class Object;
class WorkTask;

/// Marks every object that somebody has been sent to work on: with its number in the heroine's queue, or with a tick
/// when a helper goes.
class QueueMarks : public GameNode {
public:
    explicit QueueMarks(BaseLevel& room) : level(room) {}

protected:
    void tick(double ms) override;

private:
    struct Mark {
        Handle<WorkTask> task;
        Handle<GameNode> node;
        Handle<Label> number;
    };

    Mark& markFor(WorkTask& task, bool isNumbered);
    /// In the room, for the mark with this place in the line of marks on the object.
    Vec2 markPosition(const Object& object, int index, Vec2 markSize) const;
    void dropFinishedMarks();

    BaseLevel& level;
    std::vector<Mark> marks;
};

}  // namespace cw
