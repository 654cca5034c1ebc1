#pragma once

#include <map>
#include <string>
#include <string_view>

#include "core/Handle.h"
#include "core/Handler.h"
#include "core/Table.h"

namespace cw {

class BalloonDialog;
class Object;

/// The speech balloons of one object, kept by dialog id: the description's `dialogId`, or else its `textId`.
///
///     doctor.balloons.showMessageDialog({{"textId", "HELLO"}});
///
/// A click on a balloon, or on a button of one that asks something, is stored as the player's answer and offered to the
/// task that opened it, the object, the level and the event. When none of them takes it, it goes to the scene as a
/// command and the balloon hides.
class SpeechBalloons {
public:
    explicit SpeechBalloons(Object& speaker) : owner(speaker) {}

    /// Replaces a balloon of the same id.
    BalloonDialog& showMessageDialog(const Table& desc);
    BalloonDialog& showOkMessage(const Table& desc);
    BalloonDialog& showYesNoMessage(const Table& desc);
    /// Two answers, "yes" above "no".
    BalloonDialog& showChoiceMessage(const Table& desc);
    /// There is no typing in balloons: this says so in the log and shows a plain one.
    BalloonDialog& showInputMessage(const Table& desc);

    /// A hiding balloon is found until it is gone.
    BalloonDialog* findMessageDialog(std::string_view dialogId) const;
    /// Pops the balloon out after a delay.
    void hideMessageDialog(std::string_view dialogId, double delayMs = 0);
    void removeMessageDialog(std::string_view dialogId);

    /// Stands in for the wiring of a new balloon, which is `wire`.
    Handler<void(BalloonDialog&, const Table& desc)> setupBalloonDialog;
    /// Keeps the balloon under its id, routes its clicks and pops it in.
    void wire(BalloonDialog& balloon, const Table& desc);

private:
    BalloonDialog& showQuestion(Table desc, Table buttons, std::string defaultAnswer);
    void routeAnswer(BalloonDialog& balloon, const std::string& answer, const Table& desc);

    Object& owner;
    std::map<std::string, Handle<BalloonDialog>, std::less<>> messageDialogs;
};

}  // namespace cw
