#pragma once

#include <string>
#include <vector>

namespace cw {
class GameLevel;
class Object;
class Patient;
class Station;
class Tray;
}  // namespace cw

namespace cw::playtest {

class Attention;

/// Something that one tap on `object` would get done now.
struct Chore {
    /// `Hurry` is for what the event or the challenge will not wait long for.
    enum class Kind { Treat, Fetch, Clean, CheckOut, Restock, FollowHint, Hurry };

    Kind kind;
    Object* object = nullptr;
    /// Whom it helps most, if anybody.
    Patient* patient = nullptr;
    /// The object is hidden in the room, as the things of a search event are, and is found only by searching for it.
    bool isHidden = false;
};

/// A patient, and a free station to send them to.
struct Transfer {
    Patient* patient = nullptr;
    Station* station = nullptr;
};

/// What to tap next towards a product, with that compound in hand; null while there is nothing to do for it.
Object* nextSourceOf(GameLevel& level, const std::string& product, const std::string& compound);

/// What there is to do in any room. Chores whose worker is busy are left out, so the tray is as it will be found.
/// Products are fetched only for the needs that the player has read off the balloons.
std::vector<Chore> listChores(GameLevel& level, const Attention& attention);
/// To the stations that meet needs, those who can wait least first, and each to the handiest station first.
std::vector<Transfer> listTransfers(GameLevel& level);
/// To waiting places and detours, for those who stand in the way of somebody whose balloon was read, or are about to
/// lose a heart.
std::vector<Transfer> listSidesteps(GameLevel& level, const Attention& attention);
/// The place of the heroine's tray to clear, when it is full of what nobody whose balloon was read can take; negative
/// otherwise.
int placeToClear(GameLevel& level, const Attention& attention);

}  // namespace cw::playtest
