#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "core/Geometry.h"
#include "core/Handle.h"

namespace cw {
class Engine;
class GameLevel;
class GameNode;
class Object;
class Patient;
}  // namespace cw

namespace cw::playtest {

enum class PlayerKind;

// What the players may know of the game is what a person at the screen could: see Perception.md beside this file.

/// Whether the node, or a part of it, is what is seen at the point. A station's front counts as the station.
bool isSeenAt(const GameNode& node, Vec2 point);

/// Whether some of the node is seen on the screen, uncovered.
bool isInSight(const GameNode& node);
/// The same, looking within a box of the screen, for a node whose parts lie outside its own box.
bool isInSightWithin(const GameNode& node, Rect box);
/// Whether most of the node's picture is seen on the screen, uncovered: enough to make out what it shows.
bool isMostlyInSight(const GameNode& node);
/// How much of the node's picture is seen on the screen, uncovered, from 0 to 1: the share of the points looked at
/// within the box where it has pixels. 0 where it has none.
double shareInSightWithin(const GameNode& node, Rect box);

/// A point of the screen at which the node is seen uncovered and at which a press reaches it; none while it is
/// covered, not drawn or off the screen.
std::optional<Vec2> exposedPoint(const GameNode& node);

/// How long a waiting patient seems to have before the next heart goes, from what the badge shows: the last heart
/// trembling or not. A player who has watched the room knows how long a heart lasts at each sort of place, but not how
/// far the last one has worn before it trembles. Never while the patient is not losing hearts, nor while their hearts
/// are not in sight.
double seenTimeUntilHeartLost(const Patient& patient);
/// How many hearts the patient's badge shows; none while most of the row is not in sight, uncovered.
std::optional<int> seenHeartCount(const Patient& patient);

/// Whether the patient's balloon, with what they ask for or their coin, has popped up and most of its picture is in
/// sight, uncovered.
bool isBalloonInSight(const Patient& patient);

class Attention;

/// The products that the patient's balloon shows, those still to bring for the need at hand, once the balloon has
/// been noticed as it looks now (`lookOf`). The needs behind the "+N" and those of a patient being treated are not
/// shown.
std::vector<std::string> seenProducts(const Patient& patient, const Attention& attention);
/// Whether what the patient's balloon shows, if it shows anything, has been noticed as it looks now.
bool isBalloonRead(const Patient& patient, const Attention& attention);

/// How far the day is, from 0 to 1, as the hand of the shift's clock shows it; none while the clock is not shown.
std::optional<double> seenDayProgress(const GameLevel& level);

/// What of the object a player acts on has to be noticed afresh when it changes: a patient sitting down, showing a
/// balloon or a coin, or what else the balloon asks for; a place left dirty; a shelf running short. The same number
/// for the same look, and never 0.
std::size_t lookOf(const Object& object);

/// Whether the object's look is what a balloon shows, as it is for a patient who stays put and asks for something or
/// waits to pay; it is seen only while the balloon is (`isBalloonInSight`).
bool isLookInBalloon(const Object& object);

/// How quickly a person takes in what changes.
struct Reflexes {
    static Reflexes of(PlayerKind player);

    /// From something coming into sight to acting on it.
    double reactionMs;
    /// Between two looks, and so between two corrections of a hand that is steered.
    double glanceMs;
    /// For each thing looked at while looking along a row of them for the one that is wanted.
    double scanPerItemMs = 0;
    /// To find one thing in a picture, such as a difference or the place where a piece fits.
    double searchMs = 0;
    /// How late, at most, a press lands that is timed to something that moves steadily and is seen coming.
    double timingMs = 0;
};

/// A short sound that the game has played, as the player hears it.
struct Heard {
    /// The sound's name, which a player who knows the game tells by ear.
    std::string sound;
    double loudness;
    /// A factor of the sound's usual pitch.
    double pitch;
    /// On the player's clock.
    double atMs;
};

/// Hears what the game plays, and nothing of what made it play.
class Hearing {
public:
    /// The sounds played since the last time, heard now; none on a machine that the player does not hear, nor while
    /// the sound is turned off.
    std::vector<Heard> listen(const Engine& engine, double nowMs);

    /// By how many steps that a person hears apart the first sound is higher than the second: 0 for the same note, or
    /// a lower one.
    static int stepsHigher(const Heard& first, const Heard& second);
    /// Whether the first sound is heard to be higher than the second, and not just the same note again.
    static bool isHigher(const Heard& first, const Heard& second) { return stepsHigher(first, second) > 0; }

private:
    std::size_t heardCount = 0;
};

/// Remembers since when each thing has been in sight, so that nothing is acted on sooner than a person could.
class Attention {
public:
    explicit Attention(Reflexes reflexes) : reflexes(reflexes) {}

    /// Whether the node has been in sight for the reaction time, given whether it is in sight now; the clock is the
    /// player's own. What comes where it was expected takes half as long. A node that stays out of sight for a glance
    /// is forgotten.
    bool notices(const GameNode& node, bool inSight, double nowMs, bool isExpected = false);
    /// The same, where a change of the node's `look` is something new to notice; it takes half as long on a node that
    /// had been noticed and was being watched. A node with a look other than 0 is not forgotten while it is covered: if
    /// it looks the same when it shows again, it is known at once.
    bool noticesLook(const GameNode& node, std::size_t look, bool inSight, double nowMs);
    /// The same, for a node that is in sight wherever it is uncovered.
    bool noticesExposed(const GameNode& node, double nowMs);
    /// Drops what has not been looked at since `sinceMs`.
    void forgetUnseen(double sinceMs);
    /// Whether the node has been noticed as it looks now, and not forgotten since.
    bool knows(const GameNode& node, std::size_t look) const;
    /// Whether the node has been noticed, in any look, and not forgotten since.
    bool remembers(const GameNode& node) const;

    Reflexes reflexes;

private:
    struct Sighting {
        Handle<GameNode> node;
        double sinceMs;
        double lastMs;
        std::size_t look = 0;
        bool isNoticed = false;
        /// In this look or an earlier one.
        bool wasNoticed = false;
    };

    bool noticesAfter(const GameNode& node, std::size_t look, bool inSight, double nowMs, double reactionMs);

    std::vector<Sighting> sightings;
};

}  // namespace cw::playtest
