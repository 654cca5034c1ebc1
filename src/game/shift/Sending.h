#pragma once

#include "core/Geometry.h"
#include "core/Handle.h"

namespace cw {

class GameLevel;
class GameNode;
class Patient;
class Station;

/// How the player sends patients to stations: with a tap on each, or by dragging the one onto the other. Points are
/// screen points.
class Sending {
public:
    explicit Sending(GameLevel& owner) : level(owner) {}

    Patient* selected() const;
    void select(Patient& patient);
    void deselect();
    /// Sends the selected patient, or else has the station refuse. Returns whether they go.
    bool sendTo(Station& station);
    /// Whether a dragged patient would be dropped on that station now.
    bool isAimedAt(const Station& station) const { return aim == &station; }

    // A press on a patient who can be sent.

    void press(Patient& patient, Vec2 at);
    void drag(Vec2 to);
    void release();
    void cancel();

private:
    void liftGhost(const Patient& patient);
    /// Of the stations at or near the point, one that suits the patient comes first, and then the nearest.
    Station* stationAt(Vec2 point, const Patient& patient) const;

    GameLevel& level;
    Handle<Patient> pressed;
    Vec2 pressPoint;
    bool wasSelected = false;
    /// The likeness that hangs from the pointer.
    Handle<GameNode> ghost;
    Handle<Station> aim;
};

}  // namespace cw
