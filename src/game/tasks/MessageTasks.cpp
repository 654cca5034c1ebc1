/*
 * Opens and closes speech balloons and overhead icons on an actor. MessageTask::start() opens the
 * balloon and keeps it in `dlg`; unless `keepOpen` is set, update() reports the end only once that
 * handle is empty, so a click or a timeout merely hides the balloon. RemoveMessageTask holds no
 * handle and finds its balloon by `textId`. The overhead tasks work through the actor's
 * createOverhead() and removeOverhead().
 */
#include "game/tasks/MessageTasks.h"

#include "core/ClassInfo.h"
#include "game/level/BaseLevel.h"
#include "game/objects/BalloonDialog.h"
#include "game/objects/Object.h"
#include "game/objects/Overhead.h"

namespace cw {
namespace {

constexpr double promptDelayMs = 1500;

}  // namespace

void MessageTask::describe(ClassInfo<MessageTask>& info) {
    // The balloon's look, which the step hands on.
    info.reads({"tipType", "tipSide", "customTip", "offset", "labelWidth", "yesId", "noId", "yesImage", "noImage"});
    info.field("textId", &MessageTask::textId);
    info.field("msgType", &MessageTask::msgType);
    info.field("needsClick", &MessageTask::needsClick);
    info.field("keepOpen", &MessageTask::keepOpen);
}

bool MessageTask::wantsClick() const {
    return needsClick;
}

// The order counts: `keepOpen` comes after the check for questions and so makes even a kept
// question skippable again. While skipping, a skippable message that needs no click and would not
// stay is never opened.
bool MessageTask::start() {
    if (needsUserInput()) {
        skippable = false;
        duration = forever;
    }
    if (keepOpen) skippable = true;
    if (!actor || (!keepOpen && !needsClick && skippable && isSkipping())) return false;

    dlg = open();
    // Read only after open(), which clears `needsClick` for the kinds that have a dialog of their
    // own.
    if (needsClick) {
        level().showClickToContinue(promptDelayMs);
        dlg->afterClick = [task = Handle(this)] {
            if (task) task->click();
        };
    }
    return true;
}

bool MessageTask::update(double ms) {
    const bool isTimeUp = Task::update(ms);
    if (keepOpen || !dlg) return true;
    // Past its time the balloon is told to hide, but the task goes on until `dlg` is empty.
    if (isTimeUp && !needsClick) dlg->onHide();
    return false;
}

bool MessageTask::click() {
    if (!needsClick) return false;
    if (dlg) {
        level().hooks.ZQ_onMessageDialogClicked(level(), dlg.get());
        level().hideClickToContinue();
    }
    // Checked again, as the hook above may have removed the balloon.
    if (dlg) dlg->onHide();
    return true;
}

bool MessageTask::skip() {
    if (keepOpen || !dlg) return true;
    // `onTaskSkip` can refuse by returning false. The balloon is removed all the same; only the
    // result differs.
    const bool isAccepted = !dlg->onTaskSkip || dlg->onTaskSkip();
    if (dlg) dlg->remove();
    return isAccepted;
}

void MessageTask::finish() {
    if (needsClick) level().hideClickToContinue();
}

void MessageTask::cancel() {
    if (dlg) dlg->onHide();
    finish();
}

bool MessageTask::needsUserInput() const {
    for (const char* kind : {"ok", "yesno", "choice", "input", "optionList", "option"}) {
        if (msgType == kind) return true;
    }
    return false;
}

BalloonDialog& MessageTask::open() {
    Table desc = description();
    // Later entries win: `look` overrides the description, and the task and a non-empty `textId`
    // override both.
    look.forEach([&](const Value& key, const Value& value) { desc.set(key, value); });
    desc.set("task", *this);
    if (!textId.empty()) desc.set("textId", textId);

    using Show = BalloonDialog& (SpeechBalloons::*)(const Table&);
    constexpr std::pair<std::string_view, Show> questions[] = {
        {"ok", &SpeechBalloons::showOkMessage},
        {"yesno", &SpeechBalloons::showYesNoMessage},
        {"choice", &SpeechBalloons::showChoiceMessage},
        {"input", &SpeechBalloons::showInputMessage},
    };
    SpeechBalloons& balloons = actorAs<Object>().balloons;
    // "message", "optionList" and "option" match no entry and fall through to the plain dialog,
    // with `needsClick` left as it was.
    for (const auto& [kind, show] : questions) {
        if (msgType != kind) continue;
        needsClick = false;
        return (balloons.*show)(desc);
    }
    return balloons.showMessageDialog(desc);
}

void RemoveMessageTask::describe(ClassInfo<RemoveMessageTask>& info) {
    info.field("textId", &RemoveMessageTask::textId);
}

bool RemoveMessageTask::start() {
    require(!textId.empty(), "A RemoveMessageTask needs a text ID to remove that message");
    if (isSkipping() && skippable) return !skip();
    if (BalloonDialog* open = balloon()) open->onHide();
    // A `wait` of false counts as given too; only an unset one ends the task here.
    return wait.has_value();
}

bool RemoveMessageTask::update(double) {
    BalloonDialog* open = balloon();
    if (open) open->onHide();
    return !open;
}

bool RemoveMessageTask::skip() {
    if (BalloonDialog* open = balloon()) open->remove();
    return true;
}

BalloonDialog* RemoveMessageTask::balloon() const {
    const auto* speaker = dynamic_cast<const Object*>(actor.get());
    return speaker ? speaker->balloons.findMessageDialog(textId) : nullptr;
}

void OverheadTask::describe(ClassInfo<OverheadTask>& info) {
    info.reads({"image", "section", "balloon", "offset"});
    info.field("removeAtEnd", &OverheadTask::removeAtEnd);
    info.field("animated", &OverheadTask::animated);
}

bool OverheadTask::start() {
    // An icon that would be taken away again is not shown while skipping; a lasting one still is.
    if (removeAtEnd && isSkipping()) return false;
    Table look = description();
    if (const auto section = fieldOf<std::string>(look, "section"); !section.empty()) {
        // Image "icons" with section "star" becomes "icons:star". The section is then cleared,
        // being part of the name now.
        look.set("image", fieldOf<std::string>(look, "image") + ":" + section);
        look.set("section", {});
    }
    shown = actorAs<Object>().createOverhead(look);
    return removeAtEnd || duration > 0;
}

bool OverheadTask::skip() {
    // The icon may already be popping out, taken off by another step: it must not outlast the skip either.
    if (removeAtEnd && shown) shown->obsolete = true;
    return true;
}

void OverheadTask::finish() {
    if (removeAtEnd && actor) actorAs<Object>().removeOverhead(animated && !isSkipping());
}

void RemoveOverheadTask::describe(ClassInfo<RemoveOverheadTask>& info) {
    info.field("animated", &RemoveOverheadTask::animated);
}

void RemoveOverheadTask::perform() {
    actorAs<Object>().removeOverhead(animated && !isSkipping());
}

}  // namespace cw
