#pragma once

#include "game/characters/rig/Figure.h"
#include "game/objects/Object.h"

namespace cw {

/// A place where one character sits, lies or stands.
class Station : public Object {
public:
    static void describe(ClassInfo<Station>& info);
    void init(const Table& desc) override;

    /// Takes the character out of any other station, and whoever was here out of this one.
    void place(Character& character);
    /// Does nothing for a character who is not here.
    void leave(Character& character);
    Character* occupant() const { return placed.get(); }

    /// The level's entertainer while that is selected.
    Character* getWorkCharacter() override;

    /// Where the occupant goes, in room units; by default the station's own position.
    std::optional<Vec2> seatPos;
    Figure::Posture posture = Figure::Posture::Sitting;
    Direction seatDirection = Direction::Down;

protected:
    virtual void onPlace(Character& character);
    virtual void onLeave(Character& character);
    void tick(double ms) override;
    void onRemove() override;

private:
    void alignCover();

    Handle<Character> placed;
    double occupantsOwnFloor = 0;
    /// The image drawn in front of the occupant, such as a blanket.
    std::string coverImage;
    Handle<SpriteExt> cover;
};

}  // namespace cw
