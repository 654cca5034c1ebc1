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
    /// Behind the list, down to `bottom`.
    void addPanel(double bottom);
    void addRow(GameNode& list, std::size_t place);
    void highlight(GameNode& row, const Table& scoreDesc, const Table& nameDesc, double delayMs);
    void showName(const std::string& typed);

    HighScores& scores;
    std::optional<std::size_t> ownPlace;
    std::size_t maxLength;
    /// The run's name and its highlight.
    std::vector<Handle<Label>> nameLabels;
    Handle<Label> underscore;
};

}  // namespace cw
