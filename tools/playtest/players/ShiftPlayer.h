#pragma once

#include <unordered_map>

#include "core/Geometry.h"
#include "playtest/players/MinigamePlayer.h"
#include "playtest/players/Monkey.h"
#include "playtest/players/Perception.h"
#include "playtest/players/StoryPlayer.h"
#include "playtest/players/shift/Chores.h"

namespace cw {
class GameNode;
class Mouse;
}  // namespace cw

namespace cw::playtest {

/// Plays whichever shift is running, in any room, along with its mini-games, gestures and story lines.
///
/// An event gets played by asking for hint arrows on what is to be tapped: `GameLevel::placeHintArrow`.
class ShiftPlayer final : public AutoPlayer {
public:
    ShiftPlayer(PlayerKind playerKind, std::uint64_t seed);

    void act(Game& game, Hand& hand) override;
    /// Keeps an eye on the room and the mini-games, a look at a time.
    void watch(Game& game, Hand& hand) override;

private:
    /// Each returns whether it has used the turn.
    bool answerInterruption(Game& game, Hand& hand);
    bool catchGuineaPig(GameLevel& level, Hand& hand);
    bool entertain(GameLevel& level, Hand& hand);
    bool send(const std::vector<Transfer>& transfers, Hand& hand);
    bool clearTray(GameLevel& level, Hand& hand);
    bool start(const Chore& chore, Hand& hand);
    /// Reports a target that the player wants and that stays covered.
    void watchCover(const Object& wanted, const Hand& hand);
    /// What the player sees of the node in this frame.
    std::optional<Vec2> exposedPoint(const GameNode& node, const Hand& hand);
    std::optional<Vec2> tapPoint(const Object& object, const Hand& hand);
    /// Whether the object, as it looks now, has been in sight for the reaction time.
    bool notices(const Object& object, const Hand& hand);
    /// Whether the guinea pig is out and enough of it shows, uncovered, to catch the eye.
    bool isGuineaPigSeen(const Mouse& mouse, const Hand& hand);
    /// Taps the object where it is seen uncovered, once it has been noticed.
    bool tap(const Object& object, Hand& hand);
    /// Taps the object where it is seen uncovered, noticed or not, as a slip of the hand does.
    bool slip(const Object& object, Hand& hand);
    /// Keeps the sightings of what is in the room up to date, a glance at a time.
    void lookRound(GameLevel& level, const Hand& hand);

    void playAsExpert(GameLevel& level, Hand& hand);
    void playAsCasual(GameLevel& level, Hand& hand);
    void playAsMonkey(Game& game, Hand& hand);
    /// Leaves out what has been tapped a moment ago, in case that did nothing.
    std::vector<Chore> freshChores(GameLevel& level) const;

    PlayerKind kind;
    Random random;
    MinigamePlayer minigames;
    StoryPlayer story;
    Monkey monkey;
    Attention attention;
    /// What has been seen in the frame of `lookMs`, on the hand's clock.
    std::unordered_map<const GameNode*, std::optional<Vec2>> looks;
    double lookMs = -1;
    double lastWatchMs = 0;
    struct Covered {
        Handle<Object> object;
        double sinceMs;
        double lastMs;
        bool isReported = false;
    };
    std::vector<Covered> covered;
    /// The guinea pig that has been searched for and found while it shows.
    Handle<Object> foundGuineaPig;
    /// The guinea pig, and its showing, that this player spotted and chose to let be.
    Handle<Object> guineaPigLetBe;
    int letBeShowing = 0;
    Handle<Object> lastTapped;
    /// On the shift's clock.
    double lastTapTime = 0;
    bool hasLookedRound = false;
    /// The monkey's turns in a row under a dialog.
    int turnsInterrupted = 0;
    int monkeyTurns = 0;
};

}  // namespace cw::playtest
