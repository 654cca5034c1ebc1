#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>

#include "core/Geometry.h"

namespace cw {
class BaseLevel;
class Character;
class GameNode;
}  // namespace cw

namespace cw::playtest {

/// Watches a room for what a player sees go wrong in it, and logs a fault for each, once: a floater that stays on or
/// against the face of somebody who stands, sits or lies still, or under much of the hearts or the balloon of a patient
/// who does (one that somebody walks or is carried past is no fault), a balloon over most of the hearts of another
/// patient who keeps still, for long, a station, machine, register or anything else that takes taps in the shift with
/// more than its rim off the screen, two patients in sight who look the same where one of them came in while a look of
/// the level's was in nobody's (for planned play, nobody's in sight: those who wait outside are not seen), the heads or
/// the heart rows of two patients who keep still on each other, much of the face of a patient or the heroine who keeps
/// still under another patient's hearts or balloon, or behind the other's still head, for long, a patient's balloon or
/// coin, hearts or face, or the heroine's, or the body of one who waits at a counter, that stays off the screen for
/// longer than a glance; and a speech balloon, the lesson's panel or the banner of a star reached that lies over much
/// of the register or what else takes its taps while somebody waits to pay, over a coin, over what a hint points at, or
/// over the banner, a still patient's face over the register, and a balloon over much of a free station that a patient
/// who waits could be sent to while the room takes taps, as may a banner or the lesson, for longer than a glance; and
/// while the room takes taps, a speech balloon or a courier's patience bar over the register or its desk, the tray or
/// the score bar, or the bar over somebody's still face or anything that takes taps, for as long. Those who walk past
/// each other, and a window that changes its shape, move things for a frame or two, which is no fault.
class SightWatch {
public:
    /// The free places, and the heroine's face, are watched only for a player who plans whom to send where and where
    /// she goes: the idle player and the monkey leave crowds waiting that no balloon could keep clear of and want no
    /// place in particular, and the monkey leaves her standing wherever its random taps took her.
    explicit SightWatch(BaseLevel& watched, bool isPlayPlanned = true) : level(watched), isPlanned(isPlayPlanned) {}

    /// Once a frame, of `frameMs`.
    void look(double frameMs);

private:
    void lookForFloatersOverFaces(double frameMs);
    void lookForTwins();
    void lookForCrowds(double frameMs);
    /// A patient's face, or for planned play the heroine's, that keeps still under another patient's hearts or
    /// balloon, or behind the still head of the other.
    void lookForCoveredFaces(double frameMs);
    void lookForBalloonsOffScreen(double frameMs);
    void lookForOthersOffScreen(double frameMs);
    /// A station, machine, register or anything else that takes taps in the shift, lying partly off the screen.
    void lookForObjectsOffScreen(double frameMs);
    void lookForCoveredNeeds(double frameMs);
    /// A balloon over a free place that somebody who waits could be sent to, while the room takes taps.
    void lookForCoveredPlaces(double frameMs);
    /// While the room takes taps, a speech balloon or the courier's patience bar over the register or what else takes
    /// its taps, the tray or the score bar; and the bar over a still face or anything else that takes taps.
    void lookForHintsInTheWay(double frameMs);
    /// Whether a face in sight has kept its place since the last frame.
    bool isStill(const Character& person) const;
    /// Where the person's face is on the screen in this frame, as `look` found it.
    std::optional<Rect> faceSeen(const Character& person) const;
    /// Reports `fault` once it has been seen in every frame for longer than a glance, or than `forMs`.
    void reportLasting(const std::string& fault, double frameMs);
    void reportLasting(const std::string& fault, double frameMs, double forMs);
    void report(const std::string& fault);

    BaseLevel& level;
    bool isPlanned;
    std::set<std::string> reported;
    /// The coins that waited for a tap when the banner of a star came up, while it shows.
    std::optional<std::set<std::string>> coinsBeforeBanner;
    /// The patients seen so far, and those who came in looking like somebody in the room while a look was free.
    std::set<std::string> met;
    std::set<std::string> needlessTwins;
    /// How long each floater has covered each face.
    std::map<std::pair<const GameNode*, std::string>, double> covering;
    /// How long each balloon has been off the screen.
    std::map<const GameNode*, double> offScreen;
    /// Where each face in sight is, and was in the last frame, on the screen.
    std::map<std::string, Rect> faces;
    std::map<std::string, Rect> lastFaces;
    /// How long each fault that must last has been seen, up to this frame and the last.
    std::map<std::string, double> lasting;
    std::map<std::string, double> lastLasting;
};

}  // namespace cw::playtest
