#pragma once

#include <array>
#include <vector>

#include "engine/nodes/GameNode.h"
#include "game/level/ClearView.h"

namespace cw {

class BaseLevel;
class Object;
class Station;

/// A speech balloon: a text, perhaps buttons below it, and a tip that points at the speaker. `SpeechBalloons` makes
/// them.
///
/// It hangs above the room rather than under its speaker, follows the speaker, stays on screen, and goes below a
/// speaker who has no room above. Its origin is the end of its tip, which it pops out of.
class BalloonDialog : public GameNode {
public:
    enum class TipSide { Center, Left, Right };

    static void describe(ClassInfo<BalloonDialog>& info);
    void init(const Table& desc) override;

    /// Pops the balloon in.
    void onShow();
    /// Pops it out after a delay and removes it, which takes it off its owner's list.
    void onHide(double delayMs = 0);
    bool isHiding() const { return hiding; }
    /// The body, without the tip.
    Rect bodyOnScreen() const;
    /// What a line told in the room keeps clear of, on the screen: the balloon and the hearts of every patient who
    /// shows them; in a shift, or while somebody waits to pay, the register and what else takes its taps, such as its
    /// counter; what a hint points at and its arrow; what makes the products that somebody waits for; the score bar
    /// and the tray while they show; and `withTaps`, less, whatever else takes taps in the shift.
    static std::vector<Sight> keptClearOf(const BaseLevel& level, bool withTaps = true);

    Handle<Object> owner;
    std::string dialogId;
    std::string textId;
    std::string choiceId;
    /// What a skipped task does with the open balloon; false refuses the skip.
    Handler<bool()> onTaskSkip;
    /// Runs after a click on the balloon has been routed.
    Handler<void()> afterClick;

protected:
    void tick(double ms) override;

private:
    void buildTip();
    /// Shows the tip of the usual shape of that length; one of another shape, or none named, stays.
    void showTip(std::string_view length);
    void arrangeBody();
    void followSpeaker();
    /// Slides the body along its tip, or over to the speaker's other side, to where it hides the least of the
    /// listeners' faces and of what the player needs: what every line keeps clear of (`keptClearOf`), and the free
    /// stations that somebody waits to be sent to. Where that lies just above the speaker, a longer tip lifts the body
    /// over it.
    ///
    /// A balloon whose body a story puts to one side of its tip keeps that side, unless there it hides a face or some
    /// of what the player needs and on the other side, or higher up, it hides less.
    void dodge(BaseLevel& level, const std::vector<Sight>& needed);
    /// Where what a line keeps clear of and the awaited stations are on the screen.
    std::vector<Sight> neededOnScreen(const BaseLevel& level, const std::vector<const Station*>& awaited) const;
    double hiddenArea(GameNode& room, const std::vector<Sight>& needed) const;
    /// The part of the screen that balloons keep to, in the parent's space.
    Rect allowedArea() const;

    /// "point", "mediumPoint", "longPoint", "longerPoint", "longestPoint", or "custom" for the image `customTip`.
    std::string tipType = "point";
    std::string customTip;
    /// Which of the usual tips shows, where it is one of them.
    std::string_view shownTip;
    TipSide tipSide = TipSide::Center;
    /// Moves the body; the tip keeps to the speaker as far as the body reaches.
    Vec2 offset;
    /// Below the speaker wherever there is room, for one that stands under what the balloon must not hide.
    bool hangsBelow = false;
    /// On the other side of the speaker than it would hang, where it hides less there.
    bool isTurned = false;
    /// Whether the balloon keeps clear of what the player needs: unless a story has placed it.
    bool dodges = false;
    double sinceDodge = 0;
    double topPadding = 0;
    double sidePadding = 0;
    double bottomPadding = 0;
    double contentWidth = 0;
    bool restrictScreenPosition = true;
    bool doPopIn = true;
    bool doPopOut = true;

    /// Holds the frame, the text and the content; its box runs along the frame's outline.
    Handle<GameNode> body;
    Handle<GameNode> frame;
    Handle<GameNode> message;
    Handle<GameNode> content;
    Handle<Sprite> tip;
    double contentGap = 0;
    bool hiding = false;
};

constexpr auto enumNames(BalloonDialog::TipSide) {
    return std::array{"center", "left", "right"};
}

}  // namespace cw
