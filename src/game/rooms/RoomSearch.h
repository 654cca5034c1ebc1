#pragma once

#include <deque>
#include <string_view>
#include <vector>

#include "engine/nodes/GameNode.h"

namespace cw {

class BaseLevel;
class Object;

/// A search that the player plays within a cutscene: things are clicked, and somebody goes through them one at a time,
/// in the order of the clicks. It lives in its level, and the cutscene drives it through methods that it gives to the
/// level. While the story is skipped it clicks the things itself, in the order in which they were offered.
class RoomSearch : public GameNode {
protected:
    /// The level fields in which the cutscene can read how the search stands; the prompt is always `lbl`.
    struct FieldNames {
        /// The things offered so far, in the order of offering.
        std::string_view offered;
        /// The things clicked while the seeker was busy, in the order of the clicks.
        std::string_view waiting;
        std::string_view foundCount;
        std::string_view isBusy;
    };

    explicit RoomSearch(FieldNames fieldNames) : names(fieldNames) {}

    BaseLevel& level() const;
    /// Lets expression text call `level:<methodName>(argument)`.
    void offerMethod(std::string_view methodName, Handler<void(const Value& argument)> body);

    /// Shows a blinking line at the bottom of the screen.
    void showPrompt(std::string_view textId);
    void endPrompt();

    /// Makes the thing clickable, once.
    void offer(Object& thing);
    /// Forgets what was offered, clicked and found.
    void reset();
    bool isEverythingFound() const { return foundCount >= offered.size(); }

    /// The thing has been clicked, and its turn has come.
    virtual void beginTurn(Object& thing) = 0;
    /// The seeker walks to the thing, works at it and says the line `remarkId`, if any; then the thing leaves the room
    /// in sparkles.
    void sendSeeker(std::string_view seeker, Object& thing, std::string_view remarkId = {});
    /// Whether the thing's turn ends the search.
    virtual bool endsSearch(const Object&) const { return false; }
    /// A thing has left the room. Returns whether the seeker goes on to the next thing clicked.
    virtual bool onFound() { return true; }

    void tick(double ms) override;
    void onRemove() override;

private:
    void onThingClicked(Object& thing);
    void finishTurn(Object& thing);
    /// Shows the state on the level.
    void publish();

    const FieldNames names;
    Handle<GameNode> prompt;
    std::vector<Handle<Object>> offered;
    std::deque<Handle<Object>> waiting;
    std::size_t foundCount = 0;
    bool isSeekerBusy = false;
    /// The queue is shown from the first click on.
    bool hasClicks = false;
};

}  // namespace cw
