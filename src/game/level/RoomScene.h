#pragma once

#include <algorithm>
#include <vector>

#include "engine/scenes/Scene.h"
#include "game/level/LevelId.h"

namespace cw {

class BaseLevel;
class GameLevel;
class StoryMode;
class TasksAnimation;

/// The scene that holds a level and plays its cutscenes. A click that nothing else takes goes to the running tasks, and
/// so does every click on the room while a story is told. What is shown over a shift, and its pause, are the
/// `LevelScene`'s, which the screens derive from it.
///
/// Its description gives `level` (such as "ward_3") for a shift, or `room` alone for a room outside any shift, and
/// optionally `animation`, the cutscene to open with (`skipping` goes on with a skip of the story before it), or
/// `startShift`, to begin the shift at once.
class RoomScene : public Scene {
public:
    void init(const Table& desc) override;

    BaseLevel& level() const { return *currentLevel; }
    StoryMode& storyMode() const { return *story; }
    const LevelId& levelId() const { return shift; }
    /// Whether a cutscene or a room is waiting to follow the running cutscenes.
    bool isHandingOver() const { return pending.has_value(); }

    /// Plays a cutscene in its `room` with its `area` in view. In the room that is already there it keeps the level.
    /// `file` is the cutscene file to load first; by default that of the id's episode. Null for an unknown id.
    TasksAnimation* playCutscene(const std::string& id, const std::string& file = {});
    /// Plays a cutscene of the running shift, such as a visitor's, as an interlude: it holds the clock as any story
    /// does, but it drops no bars, the room's balloons, hearts and marks stay in view, and taps on the room's things
    /// go on queuing the heroine's work, which she takes up once it is over; only while a line waits to be read does a
    /// tap move the story on and nothing else.
    TasksAnimation* playInterlude(const std::string& id);
    /// Whether the story that is told is an interlude.
    bool isInterlude() const;
    /// Tells the guinea pig of a press, which may have come just too late for it.
    void notePress(Vec2 global) override;
    /// Turns the screen black and plays the cutscene once the running ones have ended. A skip of the running ones goes
    /// on into it. With the name of a scene of `scenes`, the cutscene is played in a new scene of that kind, for the
    /// same day.
    void goToCutscene(std::string id, const std::string& file = {}, std::string scene = {});
    /// Turns the screen black and changes the room once the running cutscenes have ended.
    void goToRoom(std::string room, std::string area = {});
    /// The cutscene that waits for the running ones to end; empty when there is none.
    std::string upcomingCutscene() const { return pending ? pending->cutscene : std::string(); }
    /// A cutscene that opens with a fade from black is kept black until that fade calls this.
    void releaseBlack();

    /// For that long the room takes no taps: those of a player who was still tapping away at something that has
    /// just gone from over it were not meant for the room. Each press meanwhile holds them back that long again, up
    /// to `longestMs` in all, so that the room takes the first tap after the player has stopped.
    void withholdRoomTaps(double ms, double longestMs = 0);
    bool isWithholdingTaps() const { return tapsWithheldMs > 0; }

    /// Lets go of a press on the room or on the scene, which was begun before a line came up that it must not answer.
    void dropPressOnRoom();
    /// A line of an interlude has come up. A player whose last tap was for the room, not for a line before, has yet to
    /// see it: the taps they go on with in that beat still go to the room's things, and the line waits for one meant
    /// for it.
    void noteLineShown();

    GameNode* pick(Vec2 global) override;
    bool onClick() override;
    /// The parts of the shift's bar, on the screen, where it shows over the room: the panel of the clock and the score,
    /// the challenge and the pause button.
    virtual std::vector<Rect> scoreBarOnScreen() const { return {}; }

protected:
    void tick(double ms) override;
    /// Called as the level of the shift comes in, for what is to be shown over it.
    virtual void onShiftEntered(GameLevel&) {}
    /// Whether a node of the scene has done its work when a story hands over: by default, a cover that the last
    /// cutscene left over the screen.
    virtual bool isLeftOver(const GameNode& node) const;
    bool hasLevel() const { return currentLevel.get() != nullptr; }

private:
    /// What is to follow the running cutscenes.
    struct HandOver {
        std::string cutscene;
        std::string scene;
        std::string room;
        std::string area;
        bool isSkipped = false;
    };

    void enterRoom(const std::string& room, const std::string& script = {});
    void holdBlack();
    void fadeBlackAway();
    void handOver();

    /// The level whose shift or story this is; its name is empty when there is none.
    LevelId shift;
    Handle<BaseLevel> currentLevel;
    Handle<StoryMode> story;
    Handle<GameNode> black;
    Handle<TasksAnimation> interlude;
    std::optional<HandOver> pending;
    bool isStillBusyInRoom() const;

    double tapsWithheldMs = 0;
    /// What a press while taps are withheld holds them back for again, and until when at the most.
    double withheldAgainMs = 0;
    double withholdingLeftMs = 0;
    /// Whether the player's last press went to the room's things rather than to the story.
    bool wasLastPressOnRoom = false;
    /// How long the room's things still take the taps of a player who has yet to see the line, and until when at most.
    double lineUnseenMs = 0;
    double lineUnseenLeftMs = 0;
};

}  // namespace cw
