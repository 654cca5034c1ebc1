#pragma once

#include <string_view>
#include <utility>

#include <optional>

#include "core/Geometry.h"
#include "core/Handler.h"

namespace cw {

class BaseLevel;
class Character;
class GameNode;
class LevelEvent;
class Object;
class WorkTask;

/// What a room or a single level adds to the level's own behaviour. Any of them may be empty.
struct LevelHooks {
    using Hook = Handler<void(BaseLevel&)>;

    /// Adds to a hook: whatever an earlier layer put there runs first.
    static void chain(Hook& hook, Hook added) {
        hook = [earlier = hook, added = std::move(added)](BaseLevel& level) {
            earlier(level);
            added(level);
        };
    }

    // Each runs after the level's broadcast at that moment.
    Hook preInitializeLevel;
    Hook onInitialized;
    Hook onShiftStarted;

    /// Two patients, or more than two, have been checked out together.
    Hook ZQ_incCombo2Person;
    Hook ZQ_incCombo3Person;

    /// The object is null for a plain walk. True means handled: no work is queued.
    Handler<bool(BaseLevel&, Object*, Character&)> beforeAddWorkTaskOnClick;
    Handler<void(BaseLevel&, Character&, Vec2 waitSpot)> onStationaryWalkBack;
    Handler<void(BaseLevel&, std::string_view buttonName, int stock)> onDisplayStockChange;
    Handler<void(BaseLevel&, int score)> ZQ_mouseScore;
    /// For the shift's challenge: a restock by the object of that name, a find of the guinea pig (true keeps it from
    /// the profile), and the end of its first showing.
    Handler<void(std::string_view objectName, int units)> onRestock;
    Handler<bool(Object&)> onMouseFound;
    Handler<void()> onMouseHidden;
    /// True means handled.
    Handler<bool(BaseLevel&, std::string_view answer, std::string_view dialogId, Object& speaker)> onMessageClick;
    Handler<void(BaseLevel&, GameNode* balloon)> ZQ_onMessageDialogClicked;

    // For a `RoamingScene`.
    /// The heroine stands in the room.
    Hook onRoamingStarted;
    Handler<void(BaseLevel&, std::string_view tutorialId)> handleTutorial;
    /// The heroine walks to a new decoration and remarks on it.
    Handler<void(BaseLevel&, std::string_view textId, Object&)> animateBuy;
    /// Hides the decorations that the player does not own.
    Hook removeBoxes;

    // For the shift's event. The objects are those of its items.
    Handler<void(BaseLevel&, int score)> ZQ_eventScore;
    Handler<void(LevelEvent&, Object*)> onEventStepDone;
    /// The heroine starts, or has finished, refilling the object's bar.
    Handler<void(BaseLevel&, Object&)> onFillBarStart;
    Handler<void(BaseLevel&, Object&)> onFillBarEnd;
    Handler<void(LevelEvent&, Object&)> onObjectDrained;
    // The fix event asks these first; true, or any answer, takes over from its own handling.
    Handler<bool(Object&)> event_onClick;
    Handler<std::optional<bool>(Object&, WorkTask&)> event_onWorkStart;
    Handler<std::optional<bool>(Object&, WorkTask&, double ms)> event_onWorkUpdate;
    Handler<bool(Object&, WorkTask&)> event_onWorkFinish;
    Handler<bool(Object&, WorkTask&)> event_onWorkCancel;
};

}  // namespace cw
