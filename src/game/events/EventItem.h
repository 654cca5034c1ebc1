#pragma once

#include <optional>
#include <string>

#include "game/objects/Object.h"

namespace cw {

class BaseLevel;
class ProgressBar;

/// An object of the room while an event uses it: what the event knows of it, its progress bar, and what it takes to
/// give the object back as it was.
class EventItem {
public:
    /// The keys of the record, but for `obj` and `name`, are also set on the object when the item is first shown.
    /// The record is kept as it is, so that it also designates the item.
    explicit EventItem(TablePtr itemRecord);
    virtual ~EventItem() = default;

    /// Finds the object that the record names, or creates the character that it describes.
    void resolve(BaseLevel& level);
    std::string name() const;
    /// The record's field, or else the object's.
    Value setting(std::string_view key) const;
    int numSteps() const;

    /// Saves the object's own handlers and settings, once, and lays the record over it.
    void preserve();
    void restore();
    /// The object's own click handler; empty when its class handles clicks.
    const Handler<void()>& ownClickHandler() const { return saved->onClick; }
    /// Lets the item be shown afresh.
    void reset();

    /// Calls the object's method or function field of that name, if it has one.
    void tellObject(std::string_view hook) const;

    /// Makes the object clickable and fades it in, in place of its swap object.
    void show(double fadeMs);
    void hide(double fadeMs);
    GameNode* swapObject() const;

    /// It starts out transparent. Does nothing for an item that has one, or is to have none.
    void createProgressBar(std::string_view defaultBlueprint, Vec2 defaultOffset, double initialProgress);
    void fadeBar(double toAlpha, double ms);
    void blinkBar(double fadeMs = 200);
    void stopBlinkBar();
    void removeDecals(double fadeMs);

private:
    const TablePtr sharedRecord;

public:
    const Table& record;
    /// Null until it is resolved.
    Handle<Object> obj;
    Handle<ProgressBar> bar;
    bool shownForEvent = false;
    bool done = false;
    int stepsDone = 0;

private:
    struct SavedState {
        Handler<void()> onClick;
        Object::WorkHandlers workHandlers;
        std::vector<std::pair<std::string_view, Value>> fields;
    };

    std::optional<SavedState> saved;
    std::optional<AnimationHandle> barBlink;
};

}  // namespace cw
