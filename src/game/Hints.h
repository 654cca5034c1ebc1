#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/Geometry.h"
#include "core/Handle.h"

namespace cw {

class GameNode;
class Table;

struct HintArrow {
    /// From `sprite`, `arrowId`, `offset` and `shadowAlpha`.
    static HintArrow fromTable(const Table& desc);

    Handle<GameNode> sprite;
    std::string arrowId;
    /// From the middle of the node's top edge, in the node's units.
    Vec2 offset;
    /// Where there is no room above, the arrow points up at this depth below the top edge rather than at the bottom
    /// edge: a figure in bed is mostly under the blanket.
    std::optional<double> depthBelow;
    double shadowAlpha = 1;
    /// An arrow that would cover this node, such as the line that explains it, points up from below instead.
    Handle<GameNode> clearOf;
};

/// The arrows that show the player where to tap. They are drawn above dialogs, follow their node and go with it.
class Hints {
public:
    /// Replaces the arrow of the same id. Does nothing without a node.
    void placeArrow(const HintArrow& arrow);
    void removeArrow(std::string_view arrowId, bool atOnce = false);
    void removeAllArrows();
    /// The node that the arrow points at; null when there is no such arrow.
    GameNode* arrowTarget(std::string_view arrowId) const;
    /// The part of the screen that the arrow takes, its bounce included; none without such an arrow.
    std::optional<Rect> arrowArea(std::string_view arrowId) const;
    /// The parts of the screen that all the arrows take.
    std::vector<Rect> arrowAreas() const;

    /// The player has shown that they know an action, such as "checkout patients", so it need not be taught.
    void successfulSequence(std::string action) { knownActions.insert(std::move(action)); }
    bool knows(std::string_view action) const { return knownActions.contains(action); }
    void forgetSequences() { knownActions.clear(); }

private:
    std::set<std::string, std::less<>> knownActions;
    std::map<std::string, Handle<GameNode>, std::less<>> arrows;
};

}  // namespace cw
