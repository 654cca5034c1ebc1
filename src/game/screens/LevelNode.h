#pragma once

#include "engine/nodes/Button.h"
#include "game/level/LevelId.h"

namespace cw {

struct LevelRecord;

/// A level's button on the map, named after the level: its number, its stars, its diamond and its guinea pig, or a
/// lock. An open one opens the start dialog.
class LevelNode : public Button {
public:
    explicit LevelNode(LevelId shownLevel) : level(std::move(shownLevel)) {}
    void init(const Table& desc) override;

    bool onClick() override;

    const LevelId level;

private:
    void addStars(int earned);
    void addBadges(const LevelRecord& best);

    bool isOpen = false;
};

}  // namespace cw
