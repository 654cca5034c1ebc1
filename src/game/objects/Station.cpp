/*
 * Seats one character at a time, takes clicks on the station, and runs its cycle of use, dirt and
 * cleaning. place and leave are a pair: the first saves the character's floor and poses them, the
 * second restores both and counts a treated patient, which may lead to soil. While dirty, the
 * station is not free, its work turns into cleaning, and finishing that work calls clean. Each
 * tick also realigns the cover and fades the glow that marks the station as a goal for the
 * selected patient.
 */
#include "game/objects/Station.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/ClassInfo.h"
#include "core/Curves.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/resources/Resources.h"
#include "game/characters/Patient.h"
#include "game/level/GameLevel.h"
#include "game/level/Products.h"
#include "game/objects/StatusListener.h"
#include "game/shift/Shift.h"
#include "game/tasks/WorkTask.h"

namespace cw {
namespace {

// How far in front of the station these are sorted.
constexpr double occupantDepth = 0.25;
// Must stay above occupantDepth, so that the order from back to front is station, occupant, cover.
constexpr double coverDepth = 0.5;
/// How far behind the feet of one who sits their body takes the floor.
constexpr double seatedDepth = 40;

constexpr double glowFadeMs = 70;
constexpr double glowPeriodMs = 800;
constexpr double glowMargin = 130;
constexpr double aimedGlow = 1.5;
constexpr double frontGlow = 0.35;
/// The arrow's tip is this far below the top of the station.
constexpr double glowArrowDepth = 110;
constexpr double glowArrowScale = 0.62;

}  // namespace

void Station::describe(ClassInfo<Station>& info) {
    info.field("seatPos", &Station::seatPos);
    info.field("posture", &Station::posture);
    info.field("seatDirection", &Station::seatDirection);
    info.field("liesSideways", &Station::liesSideways);
    info.field("faceClearance", &Station::faceClearance);
    info.field("cover", &Station::coverImage);
    info.field("entryPos", &Station::entryPos);
    info.field("kind", &Station::kind);
    info.field("queue", &Station::queue);
    info.field("stationIcon", &Station::stationIcon);
    info.field("patientsAppear", &Station::patientsAppear);
    info.field("balloonBelow", &Station::balloonBelow);
    info.field("dirtyAfter", &Station::dirtyAfter);
    info.field("messPos", &Station::messPos);
    // Has a getter and no setter; characters are seated through place, which also does the
    // bookkeeping.
    info.property("occupant", [](const Station& self) { return self.placed; });
    info.reads(std::array{"clean"}, WorkStyle::suffixes);
}

void Station::init(const Table& desc) {
    Object::init(desc);
    // These are defaults, so values given in the description win. They supply the look and sound
    // of work done under the keyword "clean".
    extraFields.setDefault("cleanAnimation", "clean");
    extraFields.setDefault("cleanDirection", extraFields["workDirection"]);
    extraFields.setDefault("cleanSound", "clean_up:sound");
    if (coverImage.empty()) return;
    Table coverDesc{{"name", name + "_cover"}, {"image", coverImage}};
    // A cover image without a section of its own is looked up in the station's section.
    if (coverImage.find(':') == std::string::npos) coverDesc.set("section", section());
    // The cover is added to the station's parent, not to the station, so it inherits nothing:
    // alignCover has to copy its state and onRemove has to remove it.
    cover = parent()->add<SpriteExt>(coverDesc);
    alignCover();
}

void Station::tick(double ms) {
    Object::tick(ms);
    // Runs after Object::tick, so the cover follows whatever that has changed in this tick.
    if (cover) alignCover();
    updateGlow(ms);
    // The story that follows a shift finds the room tidy.
    if (dirty && !level().isPlaying) clean();
}

void Station::updateGlow(double ms) {
    const auto* sent = dynamic_cast<const Patient*>(level().selectedObject.get());
    const bool isLit = sent && sent->selected && invites(*sent);
    const double wanted = !isLit ? 0 : sent->gameLevel().shift().sending.isAimedAt(*this) ? aimedGlow : 1;
    // Covers a share of the remaining distance: a 35 ms tick goes half the way, and one of 70 ms
    // or more arrives at once. Shorter ticks only approach the goal, which is why draw treats
    // anything below 0.02 as dark.
    glow = math::lerp(std::min(ms / glowFadeMs, 1.0), glow, wanted);
    // Starting from 0 puts the cosine in draw at its peak, so a new glow begins at full strength.
    // While fading out the age stays 0 and the pulse stands still.
    glowAge = isLit ? glowAge + ms : 0;
}

void Station::draw(Canvas& canvas) const {
    if (glow < 0.02) return Object::draw(canvas);
    // Swings between 0.6 and 1 times the glow every 800 ms.
    const double pulse = glow * (0.8 + 0.2 * std::cos(2 * pi * glowAge / glowPeriodMs));
    const Image& halo = engine().resources().image("station_glow:game");
    // An aimed glow goes up to 1.5, so opacity is capped here while the halo's size still grows:
    // its margin peaks at 130 * 1.5 = 195.
    const Color opacity = colors::white.withAlpha(std::min(glow, 1.0));
    const Rect box = localBounds();
    canvas.drawImage(halo, 0, box.grown(glowMargin * pulse), opacity);
    Object::draw(canvas);
    // A second, fainter halo in front keeps a station that fills its box from hiding the light.
    canvas.drawImage(halo, 0, box.grown(glowMargin / 2), colors::white.withAlpha(frontGlow * pulse));

    const Image& arrow = engine().resources().image("hint_arrow:game");
    const Vec2 size = arrow.size * (glowArrowScale * pulse);
    // The bottom edge is pinned at box.y + glowArrowDepth, so the tip keeps its place while the
    // arrow grows and shrinks with the pulse.
    canvas.drawImage(arrow, 0, {box.center().x - size.x / 2, box.y + glowArrowDepth - size.y, size.x, size.y}, opacity);
}

// Needs a cover; callers check or have just made one. Hiding it while dirty leaves the dirty look
// uncovered.
void Station::alignCover() {
    cover->position = position;
    cover->anchor = anchor;
    cover->scale = scale;
    cover->flipHorizontal = flipHorizontal;
    cover->layer = layer;
    cover->floor = floor + coverDepth;
    cover->frame = frame;
    cover->visible = visible && !dirty;
    cover->alpha = alpha;
}

void Station::place(Character& character) {
    if (placed == &character) return;
    // The old station has to let go first: its leave gives the character their own floor back, and
    // that is the value to be saved below. It also moves them to its entry, so the seat position
    // must be set afterwards.
    if (character.station()) character.station()->leave(character);
    if (placed) leave(*placed);

    placed = character;
    character.currentStation = *this;
    character.position = seatPos.value_or(position);
    character.direction = seatDirection;
    // Makes position.y plus floor come out just in front of the station, wherever the seat is.
    // With the station at y 300 and floor 0 and the seat at y 280, the floor becomes 300 + 0 +
    // 0.25 - 280 = 20.25.
    occupantsOwnFloor = std::exchange(character.floor, position.y + floor + occupantDepth - character.position.y);
    character.figure().posture = posture;
    character.figure().rotation = liesSideways ? -pi / 2 : 0;
    character.playDefaultAnimation();
    level().countSeatChange();
    // Listeners and onPlace come last, when the character is already fully seated.
    for (StatusListener* listener : StatusListener::of(*this)) listener->status_onPatientEntered(*this);
    onPlace(character);
}

std::optional<Rect> Station::seatedFloor() const {
    if (!placed || posture != Figure::Posture::Sitting || liesSideways || placed->isWalking()) return std::nullopt;
    // The legs come down at the front of the seat, as wide as the body, and the body rises just behind them. The
    // figure's own offset is left out, so that one who still hops in takes the floor of the seat at once.
    const Rect body = placed->figure().bodyBounds();
    // The wider side counts for both, so the area is symmetric about the feet. A body from -30 to
    // 45 gives 45; with feet at (200, 300) and a clearance of 10 the area runs from x 155 to 245
    // and y 260 to 310.
    const double halfWidth = std::max(std::abs(body.x), std::abs(body.right()));
    const Vec2 feet = placed->position;
    return Rect::fromEdges(feet.x - halfWidth, feet.y - seatedDepth, feet.x + halfWidth, feet.y + faceClearance);
}

void Station::leave(Character& character) {
    if (placed != &character) return;
    // Cleared first, so listeners and onLeave find the station without an occupant.
    placed = nullptr;
    character.currentStation = nullptr;
    character.position = entryPosition();
    character.floor = occupantsOwnFloor;
    character.figure().posture = Figure::Posture::Standing;
    character.figure().rotation = 0;
    character.playDefaultAnimation();
    level().countSeatChange();
    for (StatusListener* listener : StatusListener::of(*this)) listener->status_onPatientLeft(*this);
    onLeave(character);
    const auto* leaver = dynamic_cast<const Patient*>(&character);
    // The order of the tests matters: someone who is no patient leaves wasUsed set, and a patient
    // who got no treatment isn't counted. With dirtyAfter 2 the second treated patient soils the
    // station; 0 never matches, since the count is at least 1 after the increment.
    if (leaver && std::exchange(wasUsed, false) && ++patientsSinceCleaning == dirtyAfter && level().isPlaying)
        soil(*leaver);
}

Patient* Station::patient() const {
    for (Patient* each : level().objectsOf<Patient>()) {
        if (each->place() == this) return each;
    }
    return nullptr;
}

// Looks at the need and the station's type, not at whether it is free now; invites adds that test
// and leaves waiting places out.
bool Station::acceptsMe(const Character& character) const {
    const auto* sent = dynamic_cast<const Patient*>(&character);
    if (!sent || !sent->need()) return false;
    // A patient may step aside to a waiting place, so that two who want each other's stations can get past.
    return sent->need()->isGivenAt(kind) || (!queue.empty() && !patientsAppear);
}

bool Station::invites(const Patient& sent) const {
    return sent.need() && sent.need()->isGivenAt(kind) && isFree();
}

bool Station::onClick() {
    const GameLevel* room = ancestor<GameLevel>();
    // Null outside a GameLevel, where the branches for sending drop out.
    Sending* sending = room ? &room->shift().sending : nullptr;
    Patient* here = patient();
    if (dirty) {
        const Character* worker = chooseWorkCharacter();
        // Keeps repeated taps from queueing the cleaning again for a worker whose last order was
        // this station.
        if (worker && !worker->isLastSentTo(*this)) onClickAddWorkTask();
        // A patient sent to a used place waits until it has been tidied, and is told so.
        Patient* sent = sending ? sending->selected() : nullptr;
        if (sent && sent != here && sent->need() && sent->need()->isGivenAt(kind)) {
            refuse();
            sent->remind();
            level().createGenericFloater("STATION_TIDY_FIRST", floaterPosition(), name);
        }
    } else if (sending && sending->selected() && sending->selected() != here) {
        // Comes before the click on the patient here, so a selected patient is sent even when the
        // place is taken.
        sending->sendTo(*this);
    } else if (here) {
        here->click();
    } else if (kind.empty() && queue.empty()) {
        onClickAddWorkTask();
    }
    return true;
}

void Station::onTreatmentStart(WorkTask&) {
    for (const Handle<Object>& status : statusObjects) {
        if (status) status->status_onWorkStart(*this);
    }
}

void Station::soil(const Patient& leaver) {
    // Set at once, so isFree turns false before any other patient can be sent.
    dirty = true;
    setAppearance("dirty", "dirty");
    const Vec2 middle = localBounds().center();
    createOverhead({{"image", "sponge:game"}, {"offset", toValue(middle - headTop())}});
    if (!messPos) return;
    const std::string image = leaver.gameLevel().getDirtyStateImage(leaver, leaver.lastProductSettings());
    // messPos is in room units, while the added sprite is placed relative to the station.
    mess = addSprite(roomImage(level(), image), *messPos - position, anchors::bottom);
}

// Undoes each part of soil and restarts the count, so the next dirtyAfter treated patients are
// counted from 0.
void Station::clean() {
    dirty = false;
    patientsSinceCleaning = 0;
    removeAppearance("dirty");
    removeOverhead();
    if (mess) mess->remove();
    animate({{.particle = Particle{"flashing", localBounds().center()}}});
}

std::optional<bool> Station::onWorkStart(WorkTask& task) {
    if (!dirty) return Object::onWorkStart(task);
    defaultOnWorkStart(task, "clean");
    // True reports the start as handled, so the station's normal work doesn't begin on top of the
    // cleaning.
    return true;
}

void Station::onWorkFinish(WorkTask& task) {
    Object::onWorkFinish(task);
    // Work on a dirty station is cleaning, as onWorkStart sees to, so its end makes the station
    // clean.
    if (dirty) clean();
}

void Station::onEntertained(Character& entertainer) {
    if (Patient* here = patient()) here->onEntertained(entertainer);
}

// A selected entertainer comes before the cleaner, even on a dirty station.
Character* Station::getWorkCharacter() {
    Character* entertainer = level().entertainer.get();
    if (entertainer && entertainer->selected) return entertainer;
    Character* cleaner = level().cleaner.get();
    return dirty && cleaner && cleaner->isWorkActive() ? cleaner : Object::getWorkCharacter();
}

void Station::onPlace(Character&) {}

void Station::onLeave(Character&) {}

void Station::onRemove() {
    Object::onRemove();
    // Frees the occupant through the normal path, so they get their floor and posture back and
    // listeners hear of it.
    if (placed) leave(*placed);
    if (cover) cover->remove();
}

std::vector<Station*> findAwaitedStations(const BaseLevel& level) {
    std::vector<Station*> awaited;
    const std::vector<Patient*> patients = level.objectsOf<Patient>();
    for (Station* station : level.objectsOf<Station>()) {
        const auto invites = [station](const Patient* patient) {
            return patient->canBeSent() && station->invites(*patient);
        };
        // any_of stops at the first patient who fits, so a station wanted by several is listed
        // once.
        if (station->isShown() && std::ranges::any_of(patients, invites)) awaited.push_back(station);
    }
    return awaited;
}

}  // namespace cw
