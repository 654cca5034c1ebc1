#pragma once

#include "engine/tasks/Task.h"
#include "game/characters/Walk.h"

namespace cw {

class Character;
class Object;

/// Walks the actor to the object `target` and works on it for the `duration` that the object sets. Object.h has the
/// callbacks.
class WorkTask : public Task {
public:
    static void describe(ClassInfo<WorkTask>& info);
    WorkTask() = default;
    explicit WorkTask(Object& object);
    void init(const Table& desc) override;

    /// Null once the object is gone.
    Object* workObject() const;
    Character& worker() const;
    /// The actor has arrived, and the object has accepted the work.
    bool isWorking() const { return stage == Stage::Working; }

    /// Set on a refill that nothing in the room remarks on. Nothing in the game reads it yet; it is there for scripts.
    bool stayActive = false;

protected:
    /// Returns whether the work starts.
    virtual bool startWork(Object& object);
    /// Returns whether the work ends early.
    virtual bool updateWork(Object& object, double ms);
    virtual void finishWork(Object& object);
    virtual void cancelWork(Object& object);

    bool start() override;
    bool update(double ms) override;
    void finish() override;
    void cancel() override;

private:
    enum class Stage { Walking, Working, Refused };

    void arriveAt(Object& object);
    void releaseWorker();

    NodeRef target;
    Stage stage = Stage::Walking;
    std::optional<Walk> walk;
};

}  // namespace cw
