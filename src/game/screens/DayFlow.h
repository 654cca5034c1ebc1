#pragma once

namespace cw {

class Game;
struct LevelId;

/// The ways from the menus into a day and back. Within the day, `DayScene` leads.
struct DayFlow {
    /// The title's Play button: the opening for a new profile, else the map.
    static void enterGame(Game& game);
    static void goToMap(Game& game);
    /// The start dialog's Play button: by way of the shop, when that is due.
    static void startDay(Game& game, const LevelId& level);
    /// On to the day's opening story and its shift. For a level that was played before, it asks about the story first.
    static void playStory(Game& game, const LevelId& level);
    /// Straight to the shift; the story is skipped, which sets the room up all the same.
    static void restart(Game& game, const LevelId& level);
};

}  // namespace cw
