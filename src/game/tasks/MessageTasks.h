#pragma once

#include "game/tasks/LevelTask.h"

namespace cw {

class BalloonDialog;
class Overhead;

/// Opens a speech balloon on the actor and ends when it is gone. Its description is also the balloon's.
///
/// `msgType` is "message", or one of the kinds that wait for an answer and are not skipped: "ok", "yesno", "choice",
/// "input", "optionList" and "option".
class MessageTask : public LevelTask {
public:
    static void describe(ClassInfo<MessageTask>& info);
    bool wantsClick() const override;

    std::string textId;
    std::string msgType = "message";
    /// The player clicks the balloon away; otherwise it closes after `duration`.
    bool needsClick = true;
    /// The task ends at once and the balloon stays, until a `RemoveMessageTask`.
    bool keepOpen = false;
    /// For a task built in C++: the balloon's look, which a described task takes from its description.
    Table look;

protected:
    bool start() override;
    bool update(double ms) override;
    bool click() override;
    bool skip() override;
    void finish() override;
    void cancel() override;

private:
    bool needsUserInput() const;
    BalloonDialog& open();

    Handle<BalloonDialog> dlg;
};

/// Hides the actor's balloon `textId`. With `wait` given, true or false, it lasts until the balloon is gone.
class RemoveMessageTask : public LevelTask {
public:
    static void describe(ClassInfo<RemoveMessageTask>& info);

    std::string textId;

protected:
    bool start() override;
    bool update(double ms) override;
    bool skip() override;

private:
    BalloonDialog* balloon() const;
};

/// Puts an icon over the actor; its description is the `Overhead`'s, with the image's `section` apart.
class OverheadTask : public LevelTask {
public:
    static void describe(ClassInfo<OverheadTask>& info);

    /// Takes the icon away again after `duration`.
    bool removeAtEnd = false;
    bool animated = true;

protected:
    bool start() override;
    bool skip() override;
    void finish() override;
    void cancel() override { finish(); }

private:
    Handle<Overhead> shown;
};

class RemoveOverheadTask : public InstantTask {
public:
    static void describe(ClassInfo<RemoveOverheadTask>& info);

    bool animated = true;

protected:
    void perform() override;
};

}  // namespace cw
