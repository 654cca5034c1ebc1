#pragma once

#include <string>
#include <vector>

#include "engine/nodes/Sprite.h"
#include "engine/sound/SoundManager.h"

namespace cw {

class Minigame;

/// The base of every mini-game: a node of 1590 by 1028 units inside the `Minigame` container.
///
/// A game's fields come from script/minigames/<class>: its constants, with the chosen variation laid over them. It
/// builds its scene in `onShow`, and tells the container how the play goes. All points are in the node's own space.
class MinigameNode : public Sprite {
public:
    /// Callbacks set on this one game, each in place of the virtual method of its name.
    struct PlayHandlers {
        Handler<void(Vec2)> onTouchBegin;
        Handler<void()> onResidentClick;
    };

    static void describe(ClassInfo<MinigameNode>& info);

    /// From `onShow` on.
    Minigame& minigame() const { return *container; }
    bool hasStarted() const { return started; }
    /// False while the tutorial is at one of the `inputBlockingTutorialStates`.
    bool acceptsTouches() const;
    /// The top left corner of the container's background.
    Vec2 backgroundOrigin() const;
    /// The clip rectangle for a picture that would reach under the container's frame.
    Rect pictureArea() const;

    PlayHandlers playHandlers;
    /// Falling times in ms: the play earns a heart for each that it stays within. The first is the time limit.
    std::vector<double> hearts;
    std::vector<int> inputBlockingTutorialStates;
    /// The place of the variation in the class's list, counted from 1.
    std::optional<int> variation;
    /// Set, from 0 up, on a stage of the boss battle, where it counts the steps of the stage's story.
    std::optional<int> boss;
    std::string headerId;
    double closeDelayWon = 0;
    double closeDelayLost = 0;

protected:
    /// Builds the scene, and sets the container's background and goal.
    virtual void onShow() {}
    /// Play begins; it comes once.
    virtual void onStart() {}
    /// A touch that has begun gets its moves and its end wherever they are, also after the play is over.
    virtual void onTouchBegin(Vec2) {}
    virtual void onTouchMove(Vec2) {}
    virtual void onTouchEnd(Vec2) {}
    /// The player has answered a message of the resident. This one ends the tutorial, which suits a game whose
    /// closing message is the only one to wait for an answer.
    virtual void onResidentClick();
    /// The play is over, won or lost.
    virtual void onFinish() {}
    /// The container has placed this node.
    virtual void onLayout() {}

    /// Gives an image id without a section the section "minigames".
    static std::string imageOf(std::string_view id);
    void playSample(std::string_view id, SampleSettings settings = {}) const;

    /// Whether the tutorial is running and at that step.
    bool isTutorialStep(int step) const;
    /// The class name, "_tutorial" and the number: a tutorial's text key or arrow id.
    std::string tutorialId(int number) const;
    /// Has the resident say the text `tutorialId(number)`; Resident.h explains expressions and positions.
    void tell(int number, int expression, std::optional<Vec2> at = {}) const;
    /// Likewise, and she waits for an OK.
    void tellAndWait(int number, int expression, std::optional<Vec2> at = {}) const;
    /// Marks what the player must see, so that the resident does not stand in front of it.
    void keepInView(GameNode& node) const;
    /// Points the arrow `tutorialId(number)` at a node; the offset is from the middle of its top edge.
    void placeArrow(int number, GameNode& target, Vec2 offset = {}, double shadowAlpha = 0) const;
    void removeArrow(int number) const;

private:
    friend class Minigame;

    Minigame* container = nullptr;
    bool started = false;
};

}  // namespace cw
