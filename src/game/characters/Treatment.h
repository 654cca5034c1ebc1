#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/Geometry.h"
#include "core/Table.h"
#include "game/characters/Direction.h"
#include "game/objects/Playback.h"

namespace cw {

class GameLevel;

/// One need of a patient and how it is met: an entry of the level's `treatments`. Times are in ms.
///
/// Its parts follow each other in this order, and any may be missing: the heroine's own work, gestures, a mini-game,
/// and a timed phase. An autotreatment is all timed phase.
struct Treatment {
    struct Pose {
        std::string animation;
        /// Negative for the usual pace.
        double frameTime = -1;
    };

    static Treatment fromTable(const Table& record);
    /// A product id that names no treatment is the level's `productTreatment` with that product.
    static Treatment find(const GameLevel& level, const std::string& id);

    /// Whether it is given at a station or counter of that kind.
    bool isGivenAt(std::string_view kind) const;
    bool hasGestures() const { return record.has("gestures"); }
    double cureDuration() const { return isAutomatic ? duration + treatmentDuration : treatmentDuration; }

    std::string id;
    /// As it stands in the data, for the gesture dialog and the mini-game.
    Table record;
    /// `station` in data: one kind or a list of them.
    std::vector<std::string> stations;
    bool isAutomatic = false;
    std::vector<std::string> products;
    std::string workIcon;
    std::string minigame;

    // The heroine's part.
    Pose work;
    /// Negative for as long as the work lasts.
    int animationCycles = -1;
    std::optional<Direction> animationDirection;
    double duration = 0;
    std::optional<Vec2> workPos;
    /// What the patient does meanwhile.
    Pose patient;

    // The timed phase.
    double treatmentDuration = 0;
    Pose cure;
    bool showWorkClock = false;

    std::string startTreatmentSound;
    std::string workSound;
    std::string startCureSound;
};

}  // namespace cw
