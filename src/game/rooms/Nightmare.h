#pragma once

#include <map>

#include "engine/nodes/GameNode.h"
#include "engine/tasks/Task.h"

namespace cw {

class BaseLevel;
class DreamFigure;

/// A bad dream: the room darkens round the heroine, and figures float in, speak and float away. The level's
/// `inNightmare` is true until the closing flash. This node is the layer that covers the room, and removes itself.
///
/// A step is a verb and its arguments. Only "delay", "enter" and "text" hold up the next step.
///
///     {"delay", ms}                        {"enter", who, direction, place?}    {"text", who, textId}
///     {"pos", who, place}                  {"animation", who, pose}             {"direction", who, direction}
///     {"exit", who}                        {"scale", who}: rushes at the viewer, and so ends the dream
class Nightmare : public GameNode {
public:
    /// A step that makes no sense is a `Fault`, and leaves the room as it was.
    static Nightmare& start(BaseLevel& level, const Table& steps);

    explicit Nightmare(BaseLevel& room) : level(room) {}

private:
    void darken();
    void addStep(const Table& step);
    void enter(const std::string& who, const Table& step);
    void direct(const std::string& verb, DreamFigure& dreamt, const Value& argument);
    void rushAtViewer(DreamFigure& dreamt);
    /// A step after the last one, for the actor given or none.
    template <class T, class... Args>
    T& append(GameNode* actor, Args&&... args) {
        T& step = tail->atEnd<T>(actor, std::forward<Args>(args)...);
        tail = step;
        return step;
    }
    void appendPause(double ms);
    void appendCall(Handler<void()> callback);
    void flash();
    void wake();

    BaseLevel& level;
    Handle<GameNode> blackOut;
    Handle<GameNode> stage;
    Handle<GameNode> heroine;
    /// Where the heroine came from: her parent, and the node that followed her there, if any.
    Handle<GameNode> home;
    Handle<GameNode> neighbour;

    // While the steps are being chained.
    Handle<Task> tail;
    std::map<std::string, DreamFigure*> onStage;
};

}  // namespace cw
