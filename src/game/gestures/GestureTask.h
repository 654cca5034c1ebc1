#pragma once

#include "engine/tasks/Task.h"
#include "game/gestures/GestureSetup.h"

namespace cw {

class Gestures;

/// Opens the gesture dialog and lasts until the player has traced every gesture. Data gives up to four, as the fields
/// `gesture1_shape`, `gesture1_n` and so on; code fills `setup`:
///
///     GestureTask& task = tasks.queueAtFront<GestureTask>(hero);
///     task.setup = GestureSetup::fromTable(treatmentRecord);
///     task.setup.patient = patient;
///     task.onTraced = [](bool wasQuick) { ... };
class GestureTask : public Task {
public:
    static void describe(ClassInfo<GestureTask>& info);
    void init(const Table& desc) override;

    GestureSetup setup;
    /// Called as the task finishes. It was quick when every gesture had a `quickGestureDuration` and kept to it.
    Handler<void(bool wasQuick)> onTraced;

protected:
    bool start() override;
    bool update(double ms) override;
    bool skip() override;
    void finish() override;
    void cancel() override;

private:
    void readNumberedGestures();

    std::string dialogName;
    Handle<Gestures> dialog;
};

}  // namespace cw
