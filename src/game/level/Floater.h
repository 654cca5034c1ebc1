#pragma once

#include <vector>

#include "engine/nodes/GameNode.h"

namespace cw {

/// A short text that pops up in the room, rises and fades, in the style `floaters.generic`. It only shows a score; it
/// does not award one.
///
/// Its description gives `x`, `y`, and `textId` or `text`. It may give `score` (0 turns the text red), `bonusScore`
/// with `bonus.textId` (a second line, and a coin that jumps), `align`, `delayBeforeFloaterStarts`, and `name`, a
/// group: floaters of one group that start close together take turns. It rises from the nearest place where it
/// hides nobody's face or hearts, nor lies against a face, nor a balloon or another floater, nor the rectangle
/// `keepClear` of the room. The faces are also those of the places where the staff are about to work; and it slides
/// aside from anybody who stops under it on its way up. It keeps well below the score bar, the challenge and the pause
/// button all the way up. With `keepNear`, as a place's word is, it looks for room only beside its point, so that it is
/// read as that place's. It fades out as one picture, its border with it, at the end of its way.
class Floater : public GameNode {
public:
    explicit Floater(Table description) : look(std::move(description)) {}
    void init(const Table& desc) override;

protected:
    void tick(double ms) override;
    void applyEffects(Canvas& canvas) const override;

private:
    void addLines(const Table& style);
    /// A line in the style's label setup and text size.
    void addLine(const std::string& text, const Value& colors, const Table& style);
    /// The point nearest to `wanted` from which the floater rises on the screen and clear of faces, hearts, balloons
    /// and other floaters, if there is one.
    Vec2 clearSpot(Vec2 wanted) const;
    /// Where the floater may stand, with `ahead` of its rise still to go, to keep on the screen.
    Vec2 onScreen(Vec2 wanted, double ahead) const;
    /// What the floater covers on its way up from `from`, with `ahead` of its rise still to go, in the room.
    Rect path(Vec2 from, double ahead) const;
    /// How much of its rise is still to go.
    double risenAhead() const;
    /// What the other floaters, those that came before it or those after, cover on the rest of their way up.
    std::vector<Rect> othersPaths(bool older) const;
    /// Slides aside from the face of one who has come to a stop under it since it started, from the hearts and the
    /// balloon of a patient who keeps still there, which are drawn over it, and from an older floater.
    void dodgeStillFaces();
    void fadeEarly();
    double waitForGroup() const;
    void start(const Table& style);
    void jumpCoin(const Value& coinJump);

    Table look;
    /// The parts of the score bar over the room, in the room, as they stood when it came.
    std::vector<Rect> hudParts;
    /// Negative until the floater starts.
    double age = 0;
    double sinceDodge = 0;
    bool isFadingEarly = false;
    bool hasDodged = false;
    double linesHeight = 0;
    double linesWidth = 0;
    double firstLineHeight = 0;
    /// How far from its point, in rings of places aside and up, it may look for room.
    int reach = 4;
};

}  // namespace cw
