#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/Handle.h"
#include "game/characters/Character.h"

namespace cw {
class BaseLevel;
class SpriteExt;
}  // namespace cw

namespace cw::playtest {

/// Watches everybody who walks in a level, and logs a fault for each walk that comes through the floor that feet keep
/// off round a piece of furniture, unless it starts or ends by that piece; and, once for each person and piece, for
/// feet that stand inside the piece's footprint and are drawn over it, unless it is the seat or bed that they are in.
/// In a room that is worked in, a piece that stands on the floor without a footprint, as a decoration may, takes the
/// floor under the foot of its picture, and only a walk over that is a fault, since walks do not keep clear of it.
/// Somebody who sits is furniture too: a walk that comes through the floor round their feet is a fault unless it starts
/// or ends by them; and so is one whose body is drawn over much of the face of somebody who sits still, unless it
/// starts or ends beside them, as the heroine's walk to the one whom she treats does; a patient's walk from or to the
/// next seat is no walk to them. Somebody who stands still is in
/// the way too: a walk whose feet come by theirs at about their depth, so that the two are drawn one on the other, is a
/// fault unless it starts or ends beside them, or the two came by each other while both walked. Feet just before the
/// foot of the picture of a bed, a seat or a table are drawn with the body over it, and over whoever is in it: a walk
/// along there is a fault unless it starts or ends by that piece, and so is one who stands still there at a bed, which
/// is worked from its side.
class WalkWatch {
public:
    explicit WalkWatch(BaseLevel& watched) : level(watched) {}

    /// Once a frame.
    void look();

private:
    /// A piece of furniture in sight, and the floor that it takes.
    struct Piece {
        const SpriteExt* sprite;
        Rect floor;
        /// Walks keep clear of a footprint, and only of the drawn base of one that has none.
        bool hasFootprint;
        /// The floor under the lowest rows of its picture, for one with a footprint.
        std::optional<Rect> base;
    };
    struct DrawnBase {
        Rect bounds;
        std::optional<Rect> floor;
    };

    struct Stroll {
        Handle<Character> walker;
        std::vector<Vec2> feet;
        /// Where the walk first came through the feet of each who sat, and the floor that they kept clear.
        std::map<std::string, std::pair<Vec2, Rect>> throughFeet;
        /// Where the body first came over the face of each who sat, and where they sat.
        std::map<std::string, std::pair<Vec2, Vec2>> overFaces;
        /// Where the walk first came through each who stood, and where they stood.
        std::map<std::string, std::pair<Vec2, Vec2>> throughStanders;
        /// Those whose feet the walker's came by while they walked too, until the two are apart.
        std::set<std::string> metInPassing;
    };
    /// Somebody who sits still: the floor that feet keep off round theirs, their face, their seat, and how deep they
    /// are drawn.
    struct Sitter {
        Rect feet;
        Rect face;
        Vec2 seat;
        double depth;
    };

    /// Those who sit still, by name.
    std::map<std::string, Sitter> sitters() const;
    /// Where those who stand or walk in the room are, by name, and whether they stand still.
    std::map<std::string, std::pair<Vec2, bool>> standers() const;
    /// Whether the walker's body, drawn in front of the one who sits, lies over much of their face.
    bool isOverFace(const Character& walker, const Sitter& sitter) const;

    /// The furniture that stands on the floor now.
    std::vector<Piece> standingFurniture();
    /// The floor under the lowest rows of the picture of a piece that stands on it.
    std::optional<Rect> drawnBase(const SpriteExt& piece);

    void check(const Stroll& stroll, const std::vector<Piece>& furniture) const;
    void checkStanding(const Character& stander, const std::vector<Piece>& furniture);

    BaseLevel& level;
    std::vector<Stroll> strolls;
    std::set<std::pair<std::string, std::string>> standersReported;
    /// Those who walked when the watch last looked.
    std::set<std::string> wereWalking;
    /// By name, while the picture's bounds stay.
    std::map<std::string, DrawnBase> drawnBases;
};

}  // namespace cw::playtest
