#pragma once

#include <map>
#include <optional>

#include "game/level/LevelId.h"
#include "playtest/players/ShiftPlayer.h"

namespace cw {
class Dialog;
class MapScene;
}  // namespace cw

namespace cw::playtest {

/// Plays through the real screens, from the first splash on: every open level that has no star yet, in order. It
/// buys what it can afford on the way.
class CampaignPlayer final : public AutoPlayer {
public:
    CampaignPlayer(PlayerKind kind, std::uint64_t seed, int finalEpisode)
        : shifts(kind, seed), lastEpisode(finalEpisode) {}

    void act(Game& game, Hand& hand) override;

    /// Nothing once all is passed, or has been tried too often.
    std::optional<LevelId> nextLevel(Game& game) const;
    void countAttempt(const LevelId& level) { ++attempts[level.name]; }

private:
    /// Returns whether it is one of the menus' dialogs; those of a shift are the shift player's.
    bool answer(Dialog& dialog, Hand& hand) const;
    void chooseLevel(MapScene& map, Hand& hand) const;

    ShiftPlayer shifts;
    int lastEpisode;
    std::map<std::string, int> attempts;
};

}  // namespace cw::playtest
