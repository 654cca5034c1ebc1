#pragma once

#include "engine/nodes/GameNode.h"
#include "game/minigames/endless/HighScores.h"

namespace cw {

class Label;

/// Shows the high scores, in screen space. The row of the run just played lights up and gets a keyboard for its name.
class HighScoreBoard : public GameNode {
public:
    /// Typing renames the run's entry in `shown`.
    HighScoreBoard(HighScores& shown, std::optional<std::size_t> placeOfRun, std::size_t maxNameLength)
        : scores(shown), ownPlace(placeOfRun), maxLength(maxNameLength) {}
    void init(const Table& desc) override;

private:
    /// How wide the widest score and the widest name a player can type are, in the rows' own units.
    void measureColumns();
    /// Where the rows' names begin, from the middle of their hearts.
    double nameLeft() const;
    double rowWidth() const;
    Label& addHeading();
    /// Behind the list.
    void addPanel(Vec2 size);
    void addRow(GameNode& list, std::size_t place);
    void highlight(GameNode& row, const Table& scoreDesc, const Table& nameDesc, double delayMs);
    void showName(const std::string& typed);

    HighScores& scores;
    std::optional<std::size_t> ownPlace;
    std::size_t maxLength;
    double scoreWidth = 0;
    double nameWidth = 0;
    /// The run's name and its highlight.
    std::vector<Handle<Label>> nameLabels;
    Handle<Label> underscore;
};

}  // namespace cw
