#include "playtest/SightWatch.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

#include <fmt/core.h>

#include "core/Curves.h"
#include "engine/Engine.h"
#include "engine/text/Label.h"
#include "game/Game.h"
#include "game/characters/Patient.h"
#include "game/characters/PatientBadge.h"
#include "game/characters/rig/Figure.h"
#include "game/level/BaseLevel.h"
#include "game/level/Floater.h"
#include "game/level/GameLevel.h"
#include "game/objects/BalloonDialog.h"
#include "game/objects/CashRegister.h"
#include "game/objects/Counter.h"
#include "game/objects/Mouse.h"
#include "game/objects/ProgressBar.h"
#include "game/objects/Station.h"
#include "game/screens/LevelScene.h"
#include "game/screens/ShiftHud.h"
#include "game/shift/Teacher.h"

namespace cw::playtest {
namespace {

/// What may overlap before a person sees it as covered or cut off.
constexpr double tolerance = 8;
/// How far inside the edges of the screen a balloon must keep to be seen whole.
constexpr double balloonRim = 16;
/// Half faded, a floater or a badge no longer hides what is behind it.
constexpr double seenFrom = 0.5;
/// Words that come this near the box of a face lie against it, or on the hair that reaches past the box.
constexpr double besideFace = 24;
/// A walker passes under a floater quicker than this.
constexpr double coveringMs = 400;
/// A balloon that is off the screen for a frame or two, while the window changes its shape, or two people who stop by
/// each other for a moment, are mended before a person has read them.
constexpr double glanceMs = 600;
/// A face that moves less than this from one frame to the next stays where it is.
constexpr double stillWithin = 2;
/// Of the smaller of two faces, the share that the other may cover, as where one stands a little behind the other.
constexpr double headsShare = 0.3;
/// Of what the player needs, the share that a bubble may cover before it hides it, as a corner does not.
constexpr double needShare = 0.2;
/// Of a face, the share that another's hearts, balloon or head may cover before it hides the face, or of a row of
/// hearts, lower than a third of a face, the share that may lie on it; and for how long. Those who wait in a line, or
/// work beside one, stand there for seconds, and a face as much hidden for as long is missed.
constexpr double faceShare = 1.0 / 3;
constexpr double coverShare = 0.5;
constexpr double faceCoveredMs = 1000;
/// Of a place that takes taps, the share that may run off the screen, as the rim of a big machine's picture may.
constexpr double offShare = 0.05;
/// Two rows of hearts read as one unless there is at least this much room between them.
constexpr double heartsApart = 6;

/// A face that a person can see: its owner is drawn, in the room and not faded out at its side.
std::optional<Rect> faceOf(const BaseLevel& level, const Character& person) {
    if (!person.isShown() || person.alpha < seenFrom || level.presenceAt(person.position) < seenFrom) {
        return std::nullopt;
    }
    return level.screenBoundsOf(person.faceBounds());
}

/// The box round the person's figure, in the room.
Rect bodyInRoom(const BaseLevel& level, const Character& person) {
    const Rect body = person.figure().bodyBounds();
    const Vec2 one = level.toRoom(person.figure(), body.topLeft()),
               other = level.toRoom(person.figure(), {body.right(), body.bottom()});
    return Rect::fromEdges(std::min(one.x, other.x), std::min(one.y, other.y), std::max(one.x, other.x),
                           std::max(one.y, other.y));
}

bool overlaps(const Rect& one, const Rect& other) {
    return one.grown(-tolerance).overlaps(other.grown(-tolerance));
}

bool hidesFace(const Rect& over, const Rect& face) {
    return over.sharedArea(face) >
           std::min(faceShare * face.width * face.height, coverShare * over.width * over.height);
}

bool holds(const Rect& outer, const Rect& inner) {
    return outer.contains(inner.topLeft()) && outer.contains({inner.right(), inner.bottom()});
}

/// The badges in sight, by their owners.
std::map<const Patient*, const PatientBadge*> badgesOf(const BaseLevel& level) {
    std::map<const Patient*, const PatientBadge*> badges;
    for (const GameNode* node : level.balloonLayer().children()) {
        const auto* badge = dynamic_cast<const PatientBadge*>(node);
        if (badge && badge->owner() && badge->alpha >= seenFrom) badges[badge->owner()] = badge;
    }
    return badges;
}

/// What the screen lays over the room: the speech balloons, the lesson's panel and the banner of a star reached.
constexpr std::string_view bannerCover = "The banner of a star";

/// The lines of the floaters that have popped out and are seen, with their words on one line.
std::vector<std::tuple<const Label*, std::string, Rect>> floaterLinesOf(const BaseLevel& level) {
    std::vector<std::tuple<const Label*, std::string, Rect>> lines;
    for (const GameNode* node : level.floaterLayer().children()) {
        const auto* floater = dynamic_cast<const Floater*>(node);
        if (!floater || floater->alpha < seenFrom || floater->scale.x < 1) continue;
        for (const GameNode* child : floater->children()) {
            const auto* text = dynamic_cast<const Label*>(child);
            if (!text) continue;
            std::string words = text->text();
            std::ranges::replace(words, '\n', ' ');
            lines.emplace_back(text, std::move(words), text->screenBounds());
        }
    }
    return lines;
}

std::vector<std::pair<std::string, Rect>> bubblesOf(const BaseLevel& level) {
    std::vector<std::pair<std::string, Rect>> bubbles;
    for (const GameNode* node : level.balloonLayer().children()) {
        const auto* balloon = dynamic_cast<const BalloonDialog*>(node);
        if (balloon && balloon->isShown() && !balloon->isHiding() && balloon->alpha >= seenFrom && balloon->owner) {
            bubbles.emplace_back("The balloon of " + balloon->owner->name, balloon->bodyOnScreen());
        }
    }
    const auto* scene = level.ancestor<LevelScene>();
    if (!scene) return bubbles;
    for (const GameNode* node : scene->children()) {
        const auto* teacher = dynamic_cast<const Teacher*>(node);
        if (const std::optional<Rect> panel = teacher ? teacher->panelOnScreen() : std::nullopt) {
            bubbles.emplace_back("The lesson", *panel);
        }
    }
    const auto* hud = scene->getChild<ShiftHud>("shiftHud");
    if (const std::optional<Rect> banner = hud ? hud->bannerOnScreen() : std::nullopt) {
        bubbles.emplace_back(bannerCover, *banner);
    }
    return bubbles;
}

/// The box round what a node draws through its children, on the screen; none where it draws nothing.
std::optional<Rect> drawnBox(const GameNode& node) {
    std::optional<Rect> box;
    for (const GameNode* part : node.children()) {
        const Rect each = part->screenBounds();
        if (!part->isShown() || each.width <= 0 || each.height <= 0) continue;
        box = box ? box->united(each) : each;
    }
    return box;
}

/// The patience bar of a courier who waits, where it shows.
std::optional<Rect> patienceBarOf(const BaseLevel& level) {
    const auto* bar = dynamic_cast<const ProgressBar*>(level.getChild("courier_patience"));
    if (!bar || !bar->isShown() || bar->alpha < seenFrom || !bar->back) return std::nullopt;
    return bar->back->screenBounds();
}

}  // namespace

void SightWatch::look(double frameMs) {
    // A dialog that holds the room, as the pause menu or a mini-game does, is what the player looks at. What lies still
    // on what behind it is not seen, and it starts to count again where it left off once the dialog has gone.
    if (level.levelScene().hasModalDialog()) return;
    faces.clear();
    for (const GameNode* node : level.gameLayer().children()) {
        const auto* person = dynamic_cast<const Character*>(node);
        if (const std::optional<Rect> face = person ? faceOf(level, *person) : std::nullopt) {
            faces[person->name] = *face;
        }
    }
    lookForFloatersOverFaces(frameMs);
    lookForTwins();
    lookForCrowds(frameMs);
    lookForCoveredFaces(frameMs);
    lookForBalloonsOffScreen(frameMs);
    lookForOthersOffScreen(frameMs);
    lookForObjectsOffScreen(frameMs);
    lookForCoveredNeeds(frameMs);
    lookForCoveredPlaces(frameMs);
    lookForHintsInTheWay(frameMs);
    lastFaces = faces;
    lastLasting = std::exchange(lasting, {});
}

bool SightWatch::isStill(const Character& person) const {
    const auto before = lastFaces.find(person.name);
    const auto now = faces.find(person.name);
    return !person.isWalking() && before != lastFaces.end() && now != faces.end() &&
           math::distance(before->second.center(), now->second.center()) < stillWithin;
}

std::optional<Rect> SightWatch::faceSeen(const Character& person) const {
    const auto found = faces.find(person.name);
    return found == faces.end() ? std::nullopt : std::optional(found->second);
}

void SightWatch::lookForFloatersOverFaces(double frameMs) {
    // What a floater must not stay on: the faces of those who keep still, and the hearts and balloons of patients who
    // do, which are drawn over it and hide its words. One who walks, or is carried, under a floater is passing it by.
    struct Watched {
        std::string what;
        Rect box;
        /// A face is hidden by any more than a corner, a row of hearts or a balloon by a share of it or of the text.
        bool isFace;
    };
    std::vector<Watched> watched;
    const auto badges = badgesOf(level);
    for (const GameNode* other : level.gameLayer().children()) {
        const auto* person = dynamic_cast<const Character*>(other);
        const std::optional<Rect> face = person && isStill(*person) ? faceSeen(*person) : std::nullopt;
        if (!face) continue;
        watched.push_back({"lay on or against the face of " + person->name, *face, true});
        const auto* patient = dynamic_cast<const Patient*>(person);
        const auto badge = patient ? badges.find(patient) : badges.end();
        if (badge == badges.end()) continue;
        if (const std::optional<Rect> hearts = badge->second->heartsBounds()) {
            watched.push_back({"lay under the hearts of " + person->name, *hearts, false});
        }
        if (const std::optional<Rect> balloon = badge->second->balloonBounds()) {
            watched.push_back({"lay under the balloon of " + person->name, *balloon, false});
        }
    }
    std::map<std::pair<const GameNode*, std::string>, double> stillCovering;
    for (const auto& [line, words, box] : floaterLinesOf(level)) {
        for (const auto& [what, target, isFace] : watched) {
            if (isFace ? !box.overlaps(target.grown(besideFace)) : !hidesFace(box, target)) continue;
            const auto key = std::pair<const GameNode*, std::string>(line, what);
            const double ms = stillCovering[key] = covering[key] + frameMs;
            if (ms >= coveringMs) report(fmt::format("The floater \"{}\" {}", words, what));
        }
    }
    covering = std::move(stillCovering);
}

void SightWatch::lookForTwins() {
    std::vector<const Patient*> patients;
    std::multiset<std::string> looks;
    std::set<std::string> shown;
    for (const GameNode* node : level.gameLayer().children()) {
        if (const auto* patient = dynamic_cast<const Patient*>(node)) {
            patients.push_back(patient);
            looks.insert(patient->base());
            // Those who wait outside are not seen: to the player a look that only they have is free.
            if (!isPlanned || faceSeen(*patient)) shown.insert(patient->base());
        }
    }
    // One who comes in looking like somebody in the room, while a look of the level's is in nobody's, needn't have.
    const auto* shift = dynamic_cast<const GameLevel*>(&level);
    const bool isALookFree = shift && shift->availablePatientTraits &&
                             std::ranges::any_of(*shift->availablePatientTraits, [&](const auto& chance) {
                                 return chance.second > 0 && !shown.contains(chance.first);
                             });
    for (const Patient* patient : patients) {
        if (!met.insert(patient->name).second) continue;
        if (isALookFree && looks.count(patient->base()) > 1) needlessTwins.insert(patient->name);
    }

    std::map<std::string, const Patient*> seen;
    for (const Patient* patient : patients) {
        if (!faceSeen(*patient)) continue;
        const auto [first, isNew] = seen.emplace(patient->base(), patient);
        if (isNew || (!needlessTwins.contains(patient->name) && !needlessTwins.contains(first->second->name))) continue;
        report(fmt::format("{} and {} were in sight together, and both look like {}", first->second->name,
                           patient->name, patient->base()));
    }
}

void SightWatch::lookForCrowds(double frameMs) {
    struct Still {
        const Patient* patient;
        Rect face;
        std::optional<Rect> hearts;
    };
    const auto badges = badgesOf(level);
    std::vector<Still> still;
    for (const GameNode* node : level.gameLayer().children()) {
        const auto* patient = dynamic_cast<const Patient*>(node);
        const std::optional<Rect> face = patient && isStill(*patient) ? faceSeen(*patient) : std::nullopt;
        if (!face) continue;
        const auto badge = badges.find(patient);
        still.push_back({patient, *face, badge == badges.end() ? std::nullopt : badge->second->heartsBounds()});
    }
    for (auto one = still.begin(); one != still.end(); ++one) {
        for (auto other = std::next(one); other != still.end(); ++other) {
            const auto [first, second] = std::minmax(one->patient->name, other->patient->name);
            const double smaller = std::min(one->face.width * one->face.height, other->face.width * other->face.height);
            if (one->face.sharedArea(other->face) > headsShare * smaller) {
                reportLasting(fmt::format("The heads of {} and {} were on each other", first, second), frameMs);
            }
            if (one->hearts && other->hearts && one->hearts->grown(heartsApart).overlaps(*other->hearts)) {
                reportLasting(fmt::format("The hearts of {} and {} ran into one row", first, second), frameMs);
            }
        }
    }
}

void SightWatch::lookForCoveredFaces(double frameMs) {
    struct Cover {
        const Patient* owner;
        std::string what;
        Rect box;
    };
    std::vector<Cover> covers;
    for (const auto& [patient, badge] : badgesOf(level)) {
        if (const std::optional<Rect> hearts = badge->heartsBounds()) covers.push_back({patient, "hearts", *hearts});
        if (const std::optional<Rect> balloon = badge->balloonBounds())
            covers.push_back({patient, "balloon", *balloon});
    }
    // A balloon that lies on most of the row of hearts of a patient who keeps still hides how long they will wait.
    for (const auto& [patient, badge] : badgesOf(level)) {
        const std::optional<Rect> hearts = isStill(*patient) ? badge->heartsBounds() : std::nullopt;
        for (const Cover& cover : hearts ? covers : std::vector<Cover>()) {
            if (cover.owner != patient && cover.what == "balloon" &&
                cover.box.sharedArea(*hearts) > coverShare * hearts->width * hearts->height) {
                reportLasting(
                    fmt::format("The balloon of {} lay over the hearts of {}", cover.owner->name, patient->name),
                    frameMs, faceCoveredMs);
            }
        }
    }
    // Of those who wait in lines, hearts that lie on the balloon of another read as theirs and hide what the other
    // waits for; and their hearts and balloons keep off the register and what stands on its desk.
    const auto isOver = [](const Rect& cover, const Rect& box) {
        return cover.sharedArea(box) > needShare * std::min(cover.width * cover.height, box.width * box.height);
    };
    const auto isInLine = [](const Patient& patient) {
        const auto* station = dynamic_cast<const Station*>(patient.place());
        return dynamic_cast<const Counter*>(patient.place()) || (station && !station->queue.empty());
    };
    std::vector<std::pair<std::string, Rect>> things;
    for (const SpriteExt* thing : findCheckoutsInSight(level)) {
        if (level.presenceAt(thing->position) >= seenFrom) things.emplace_back(thing->name, thing->screenBounds());
    }
    for (const auto& [patient, badge] : badgesOf(level)) {
        if (!isStill(*patient) || !isInLine(*patient)) continue;
        const std::optional<Rect> hearts = badge->heartsBounds();
        for (const Cover& cover : hearts ? covers : std::vector<Cover>()) {
            if (cover.owner != patient && cover.what == "balloon" && isStill(*cover.owner) && isInLine(*cover.owner) &&
                isOver(*hearts, cover.box)) {
                reportLasting(
                    fmt::format("The hearts of {} lay on the balloon of {}", patient->name, cover.owner->name), frameMs,
                    faceCoveredMs);
            }
        }
        for (const Cover& cover : covers) {
            for (const auto& [thing, box] : cover.owner == patient ? things : decltype(things)()) {
                if (isOver(cover.box, box)) {
                    reportLasting(fmt::format("The {} of {} lay over the {}", cover.what, patient->name, thing),
                                  frameMs, faceCoveredMs);
                }
            }
        }
    }
    // Back to front, so that each head covers those before it. The faces are those of the patients and the heroine, who
    // keep still where they wait in line and where she works; two patients' heads are told of as a crowd.
    std::vector<std::pair<const Character*, Rect>> still;
    for (const GameNode* node : level.gameLayer().drawOrder()) {
        const auto* person = dynamic_cast<const Character*>(node);
        const bool isPatient = dynamic_cast<const Patient*>(node) != nullptr;
        const bool isWatched = person && (isPatient || (isPlanned && person->name == level.heroName));
        const std::optional<Rect> face = isWatched && isStill(*person) ? faceSeen(*person) : std::nullopt;
        if (!face) continue;
        for (const Cover& cover : covers) {
            if (cover.owner != person && hidesFace(cover.box, *face)) {
                reportLasting(
                    fmt::format("The {} of {} lay over the face of {}", cover.what, cover.owner->name, person->name),
                    frameMs, faceCoveredMs);
            }
        }
        for (const auto& [behind, itsFace] : still) {
            if ((!isPatient || !dynamic_cast<const Patient*>(behind)) && hidesFace(*face, itsFace)) {
                reportLasting(fmt::format("The head of {} lay over the face of {}", person->name, behind->name),
                              frameMs, faceCoveredMs);
            }
        }
        still.emplace_back(person, *face);
    }
}

void SightWatch::lookForBalloonsOffScreen(double frameMs) {
    // A balloon whose rim, or that of a picture on its side, runs along the edge reads as cut.
    const Rect screen = level.screenBoundsOf(level.camera.visibleRect()).grown(-balloonRim);
    std::map<const GameNode*, double> stillOff;
    for (const auto& [patient, badge] : badgesOf(level)) {
        const std::optional<Rect> balloon = badge->wholeBalloonBounds();
        if (!balloon || holds(screen, *balloon)) continue;
        const double offFor = stillOff[badge] = offScreen[badge] + frameMs;
        const bool isCoin = patient->state() == Patient::State::Paying;
        if (offFor > glanceMs) {
            report(fmt::format("The {} of {} ran off the screen", isCoin ? "coin" : "balloon", patient->name));
        }
    }
    offScreen = std::move(stillOff);
}

void SightWatch::lookForOthersOffScreen(double frameMs) {
    // A body is drawn to the rim of the box round it, and its arm or its shoulder is cut where that runs off.
    const Rect edges = level.screenBoundsOf(level.camera.visibleRect());
    const Rect screen = edges.grown(tolerance);
    for (const auto& [patient, badge] : badgesOf(level)) {
        const std::optional<Rect> hearts = patient->isUnderCare() ? badge->heartsBounds() : std::nullopt;
        if (hearts && !holds(screen, *hearts)) {
            reportLasting(fmt::format("The hearts of {} ran off the screen", patient->name), frameMs);
        }
    }
    // Those who walk in come from beyond the edge; one who waits there, or works there, is cut off. In a story, told in
    // the shift's room or in a room of its own, one who waits mostly beyond it has left, or is yet to come in.
    for (const GameNode* node : level.gameLayer().children()) {
        const auto* person = dynamic_cast<const Character*>(node);
        const auto* patient = dynamic_cast<const Patient*>(node);
        const bool isNeeded = person && (patient ? patient->isUnderCare() : person->name == level.heroName);
        const std::optional<Rect> face = isNeeded && isStill(*person) ? faceSeen(*person) : std::nullopt;
        const bool isStory = level.isStoryOnScreen() || !dynamic_cast<const GameLevel*>(&level);
        if (face && isStory && !screen.contains(face->center())) continue;
        if (face && !holds(screen, *face)) {
            reportLasting(fmt::format("The face of {} was off the screen", person->name), frameMs);
        }
        // One who waits in a line at a counter stands on a place of the room, and the room shows its places whole.
        if (face && patient && !isStory && dynamic_cast<const Counter*>(patient->place()) &&
            !holds(edges, level.screenBoundsOf(bodyInRoom(level, *person)))) {
            reportLasting(fmt::format("The body of {} was off the screen", person->name), frameMs);
        }
    }
}

void SightWatch::lookForObjectsOffScreen(double frameMs) {
    // While a story has the screen its camera may go close; in the shift the whole room has to show.
    if (!dynamic_cast<const GameLevel*>(&level) || level.isStoryOnScreen()) return;
    const Rect screen = level.screenBoundsOf(level.camera.visibleRect()).grown(tolerance);
    for (const Object* object : level.objectsOf<Object>()) {
        // Those who walk in come from beyond the edge, and the guinea pig peeks out wherever it hides.
        if (!object->clickable || !object->isShown() || dynamic_cast<const Character*>(object) ||
            dynamic_cast<const Mouse*>(object) || level.presenceAt(object->position) < seenFrom) {
            continue;
        }
        const Rect box = object->screenBounds();
        const double area = box.width * box.height;
        if (area > 0 && screen.sharedArea(box) < (1 - offShare) * area) {
            const bool isPartly = screen.overlaps(box);
            reportLasting(fmt::format("The {} lay {}off the screen", object->name, isPartly ? "partly " : ""), frameMs);
        }
    }
}

void SightWatch::lookForCoveredNeeds(double frameMs) {
    std::vector<std::pair<std::string, Rect>> needed;
    std::vector<Rect> registers;
    for (const CashRegister* cashRegister : level.objectsOf<CashRegister>()) {
        if (!cashRegister->isShown() || cashRegister->payingPatients().empty()) continue;
        registers.push_back(cashRegister->screenBounds());
        needed.emplace_back("the register", registers.back());
        for (const Object* object : level.objectsOf<Object>()) {
            if (object->isShown() && cashRegister->hasAdditionalClick(*object)) {
                needed.emplace_back("the " + object->name, object->screenBounds());
            }
        }
    }
    for (const auto& [patient, badge] : badgesOf(level)) {
        const std::optional<Rect> coin = badge->balloonBounds();
        if (coin && patient->state() == Patient::State::Paying)
            needed.emplace_back("the coin of " + patient->name, *coin);
    }
    for (const Object* object : level.objectsOf<Object>()) {
        if (object->needsHintArrow() && level.presenceAt(object->position) >= seenFrom) {
            needed.emplace_back("the " + object->name + " that the hint points at", object->screenBounds());
        }
    }
    const std::vector<std::pair<std::string, Rect>> bubbles = bubblesOf(level);
    const auto banner = std::ranges::find(bubbles, bannerCover, &std::pair<std::string, Rect>::first);
    if (banner != bubbles.end()) needed.emplace_back("the banner of a star", banner->second);
    // The banner picks its place as it comes up; a coin that comes later it could not have kept clear of, and the coin
    // outlasts it.
    if (banner == bubbles.end()) {
        coinsBeforeBanner.reset();
    } else if (!coinsBeforeBanner) {
        coinsBeforeBanner.emplace();
        for (const auto& [target, box] : needed) {
            if (target.starts_with("the coin of ")) coinsBeforeBanner->insert(target);
        }
    }
    const auto cameAfterBanner = [&](const std::string& target) {
        return coinsBeforeBanner && target.starts_with("the coin of ") && !coinsBeforeBanner->contains(target);
    };
    if (needed.empty()) return;

    const auto tell = [&](const std::string& cover, const Rect& over, const std::string& target, const Rect& box) {
        if (over.sharedArea(box) > needShare * box.width * box.height) {
            reportLasting(fmt::format("{} lay over {}", cover, target), frameMs);
        }
    };
    for (const auto& [bubble, over] : bubbles) {
        for (const auto& [target, box] : needed) {
            if (bubble != bannerCover || (target != "the banner of a star" && !cameAfterBanner(target))) {
                tell(bubble, over, target, box);
            }
        }
    }
    // One who waits in front of the register hides it as a bubble does.
    for (const GameNode* node : level.gameLayer().children()) {
        const auto* patient = dynamic_cast<const Patient*>(node);
        const std::optional<Rect> face = patient && isStill(*patient) ? faceSeen(*patient) : std::nullopt;
        for (const Rect& box : face ? registers : std::vector<Rect>()) {
            tell("The face of " + patient->name, *face, "the register", box);
        }
    }
}

void SightWatch::lookForHintsInTheWay(double frameMs) {
    // While a story has the screen the room takes no taps, and the bars hide the tray and the score.
    const auto* shift = dynamic_cast<const GameLevel*>(&level);
    if (!shift || level.isStoryOnScreen()) return;
    std::vector<std::pair<std::string, Rect>> needed;
    for (const CashRegister* cashRegister : level.objectsOf<CashRegister>()) {
        // While somebody waits to pay they are told of with the coins.
        if (!cashRegister->isShown() || !cashRegister->payingPatients().empty()) continue;
        needed.emplace_back("the register", cashRegister->screenBounds());
        for (const Object* object : level.objectsOf<Object>()) {
            if (object->isShown() && cashRegister->hasAdditionalClick(*object)) {
                needed.emplace_back("the " + object->name, object->screenBounds());
            }
        }
    }
    if (const auto* scene = level.ancestor<LevelScene>()) {
        const auto* tray = scene->getChild("tray");
        if (const std::optional<Rect> box = tray && tray->isShown() ? drawnBox(*tray) : std::nullopt) {
            needed.emplace_back("the tray", *box);
        }
        // The panel of the clock and the score, the challenge and the pause button, each on its own; not the hearts
        // that fly up to the score.
        for (const Rect& part : scene->scoreBarOnScreen()) needed.emplace_back("the score bar", part);
    }
    const auto tell = [&](const std::string& cover, const Rect& over, const std::string& target, const Rect& box) {
        if (over.sharedArea(box) > needShare * std::min(box.width * box.height, over.width * over.height)) {
            reportLasting(fmt::format("{} lay over {}", cover, target), frameMs);
        }
    };

    // A speech balloon keeps clear of those. Faces it keeps clear of as it can, where a story leaves it room.
    for (const GameNode* node : level.balloonLayer().children()) {
        const auto* balloon = dynamic_cast<const BalloonDialog*>(node);
        if (!balloon || !balloon->isShown() || balloon->isHiding() || balloon->alpha < seenFrom || !balloon->owner) {
            continue;
        }
        for (const auto& [target, box] : needed)
            tell("The balloon of " + balloon->owner->name, balloon->bodyOnScreen(), target, box);
    }

    // So do the banner of a star and the lesson's panel, and the lesson keeps clear of what it teaches.
    const GameNode* taught = level.game().hints.arrowTarget(Teacher::arrowId);
    for (const auto& [cover, over] : bubblesOf(level)) {
        if (cover.starts_with("The balloon of")) continue;
        for (const auto& [target, box] : needed) tell(cover, over, target, box);
        if (taught && taught->isShown() && cover == "The lesson") {
            tell(cover, over, "what it teaches", taught->screenBounds());
        }
    }
    // A floater that rises over the register or its desk hides them from the hand that goes back to them.
    std::vector<std::pair<std::string, Rect>> tills;
    for (const CashRegister* cashRegister : level.objectsOf<CashRegister>()) {
        if (!cashRegister->isShown()) continue;
        tills.emplace_back("the register", cashRegister->screenBounds());
        for (const Object* object : level.objectsOf<Object>()) {
            if (object->isShown() && cashRegister->hasAdditionalClick(*object)) {
                tills.emplace_back("the " + object->name, object->screenBounds());
            }
        }
    }
    for (const auto& [line, words, over] : floaterLinesOf(level)) {
        for (const auto& [target, box] : tills) tell(fmt::format("The floater \"{}\"", words), over, target, box);
    }

    // The courier's patience bar keeps clear of them too, of every face that keeps still, and of all that takes taps.
    const std::optional<Rect> bar = patienceBarOf(level);
    if (!bar) return;
    const std::string cover = "The courier's patience bar";
    for (const auto& [target, box] : needed) tell(cover, *bar, target, box);
    for (const GameNode* other : level.gameLayer().children()) {
        const auto* person = dynamic_cast<const Character*>(other);
        const std::optional<Rect> face = person && isStill(*person) ? faceSeen(*person) : std::nullopt;
        if (face && overlaps(*bar, *face)) {
            reportLasting(fmt::format("{} lay over the face of {}", cover, person->name), frameMs);
        }
    }
    for (const Object* object : level.objectsOf<Object>()) {
        if (!object->clickable || !object->isShown() || dynamic_cast<const Character*>(object) ||
            dynamic_cast<const Mouse*>(object) || level.presenceAt(object->position) < seenFrom) {
            continue;
        }
        tell(cover, *bar, "the " + object->name, object->screenBounds());
    }
}

void SightWatch::lookForCoveredPlaces(double frameMs) {
    // While a story has the screen the room takes no taps, so nobody can be sent anywhere.
    if (!isPlanned || level.isStoryOnScreen()) return;
    std::vector<const Patient*> waiting;
    for (const Patient* patient : level.objectsOf<Patient>()) {
        if (patient->canBeSent()) waiting.push_back(patient);
    }
    if (waiting.empty()) return;
    std::vector<std::pair<std::string, Rect>> covers;
    for (const auto& [patient, badge] : badgesOf(level)) {
        if (const std::optional<Rect> balloon = badge->balloonBounds()) {
            covers.emplace_back("The balloon of " + patient->name, *balloon);
        }
    }
    std::ranges::copy(bubblesOf(level), std::back_inserter(covers));
    // A place that somebody could be sent to now has to show for the player to send them there; one that takes none of
    // those who wait may be covered.
    for (const Station* station : level.objectsOf<Station>()) {
        const auto takes = [station](const Patient* patient) { return station->invites(*patient); };
        if (!station->isShown() || level.presenceAt(station->position) < seenFrom) continue;
        if (!std::ranges::any_of(waiting, takes)) continue;
        const Rect box = station->screenBounds();
        for (const auto& [cover, over] : covers) {
            if (over.sharedArea(box) > needShare * box.width * box.height) {
                reportLasting(fmt::format("{} lay over the free {}", cover, station->name), frameMs);
            }
        }
    }
}

void SightWatch::reportLasting(const std::string& fault, double frameMs) {
    reportLasting(fault, frameMs, glanceMs);
}

void SightWatch::reportLasting(const std::string& fault, double frameMs, double forMs) {
    const double ms = lasting[fault] = lastLasting[fault] + frameMs;
    if (ms > forMs) report(fault);
}

void SightWatch::report(const std::string& fault) {
    if (reported.insert(fault).second) level.engine().log.fault(fault);
}

}  // namespace cw::playtest
