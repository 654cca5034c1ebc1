#pragma once

#include "engine/scenes/Dialog.h"
#include "game/level/LevelId.h"

namespace cw {

struct LevelRecord;

/// The popup beside a node of the map: the day's title and teaser, its targets, and the player's best.
class LevelStartDialog : public Dialog {
public:
    static LevelStartDialog& open(GameNode& sourceNode, const LevelId& shownLevel);

    const LevelId& level() const { return id; }

protected:
    void layout() override;
    bool handleCommand(std::string_view command, GameNode& sender) override;

private:
    void showTitles();
    void showStars(const LevelRecord& best);
    void showRewards(const LevelRecord& best);

    LevelId id;
    Handle<GameNode> source;
};

}  // namespace cw
