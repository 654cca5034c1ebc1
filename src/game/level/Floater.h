#pragma once

#include "engine/nodes/GameNode.h"

namespace cw {

/// A short text that pops up in the room, rises and fades, in the style `floaters.generic`. It only shows a score; it
/// does not award one.
///
/// Its description gives `x`, `y`, and `textId` or `text`. It may give `score` (0 turns the text red), `bonusScore`
/// with `bonus.textId` (a second line, and a coin that jumps), `align`, `delayBeforeFloaterStarts`, and `name`, a
/// group: floaters of one group that start close together take turns.
class Floater : public GameNode {
public:
    explicit Floater(Table description) : look(std::move(description)) {}
    void init(const Table& desc) override;

protected:
    void tick(double ms) override { age += ms; }

private:
    void addLines(const Table& style);
    void addLine(const std::string& text, const Value& colors, double textSize);
    void keepOnScreen();
    double waitForGroup() const;
    void start(const Table& style);
    void jumpCoin(const Value& coinJump);

    Table look;
    /// Negative until the floater starts.
    double age = 0;
    double linesHeight = 0;
    double linesWidth = 0;
};

}  // namespace cw
