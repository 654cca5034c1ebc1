#pragma once

#include "game/characters/rig/Figure.h"
#include "game/objects/Object.h"

namespace cw {

class BaseLevel;
class Patient;

/// A place where one character sits, lies or stands. One with a `kind` is where the treatments that name that kind are
/// given; one with a `queue` is a waiting place.
class Station : public Object {
public:
    static void describe(ClassInfo<Station>& info);
    void init(const Table& desc) override;

    /// Takes the character out of any other station, and whoever was here out of this one.
    void place(Character& character);
    /// Does nothing for a character who is not here.
    void leave(Character& character);
    Character* occupant() const { return placed.get(); }
    /// The floor that the feet of the one who sits here take, and the `faceClearance` before them, in room units, which
    /// others walk round; none while nobody sits here or its occupant lies or stands.
    std::optional<Rect> seatedFloor() const;

    /// Who is here or on the way, if that is a patient of the shift.
    Patient* patient() const;
    /// Where a character steps in and out.
    Vec2 entryPosition() const { return entryPos.value_or(getWorkPosition()); }

    // Sending.

    /// Clean, empty, and kept for nobody.
    bool isFree() const { return !occupant() && !dirty && !patient(); }
    /// Whether the character may be sent here, once it is free.
    virtual bool acceptsMe(const Character& character) const;
    /// It is free and meets the patient's next need, and so lights up for them.
    bool invites(const Patient& sent) const;
    bool onClick() override;

    // Treatments.

    /// The heroine's part, from its start to the end of any gesture or mini-game.
    virtual void onTreatmentStart(WorkTask& task);
    virtual void onTreatmentFinish() {}
    /// The timed phase.
    virtual void onCureStart(double /*durationMs*/) {}
    virtual void onCureFinish() {}

    // Cleaning, which is work by the keyword "clean".

    /// A treatment has been given here.
    void countUse() { wasUsed = true; }
    bool isDirty() const { return dirty; }
    /// The level's entertainer while that is selected, and the cleaner while the station is dirty.
    Character* getWorkCharacter() override;
    std::optional<bool> onWorkStart(WorkTask& task) override;
    void onWorkFinish(WorkTask& task) override;
    void onEntertained(Character& entertainer) override;

    /// Asked when the player sends a character here; true means that it has queued the walk itself.
    Handler<bool(Station&, Character&)> onAddSelectedObjectToStationTask;

    std::string kind;
    std::string queue;
    /// Shown by patients who want to come here.
    std::string stationIcon;
    /// Those who wait here fade in on it, instead of walking in.
    bool patientsAppear = false;
    /// The occupant's balloon hangs below their face, where one above would hide something.
    bool balloonBelow = false;
    /// It needs cleaning after this many treated patients; 0 for never.
    int dirtyAfter = 0;

    /// Where the occupant goes, in room units; by default the station's own position.
    std::optional<Vec2> seatPos;
    Figure::Posture posture = Figure::Posture::Sitting;
    Direction seatDirection = Direction::Down;
    /// The occupant is turned on their side, with the feet at `seatPos` and the head to the left.
    bool liesSideways = false;
    /// How far in front of the feet of one who sits here others walk, where the way past runs so close that the
    /// body of one who passes would be drawn over the face.
    double faceClearance = 0;

    /// The front of the station, drawn over its occupant; null where there is none.
    const SpriteExt* frontCover() const { return cover.get(); }

protected:
    virtual void onPlace(Character& character);
    virtual void onLeave(Character& character);
    void tick(double ms) override;
    void draw(Canvas& canvas) const override;
    void onRemove() override;

private:
    void alignCover();
    void soil(const Patient& leaver);
    void clean();
    void updateGlow(double ms);

    Handle<Character> placed;
    double occupantsOwnFloor = 0;
    /// The image drawn in front of the occupant, such as a blanket.
    std::string coverImage;
    Handle<SpriteExt> cover;
    std::optional<Vec2> entryPos;

    bool wasUsed = false;
    int patientsSinceCleaning = 0;
    bool dirty = false;
    /// Where, in the room, the level's `dirtyStateImages` show what was left behind.
    std::optional<Vec2> messPos;
    Handle<Sprite> mess;

    /// From 0 to 1; more while a dragged patient is aimed at it.
    double glow = 0;
    double glowAge = 0;
};

/// The shown free stations that a patient who waits could be sent to now, which balloons keep clear of, since the
/// player has to see and tap one to send them there. `BaseLevel::awaitedStations` keeps them once a frame.
std::vector<Station*> findAwaitedStations(const BaseLevel& level);

}  // namespace cw
