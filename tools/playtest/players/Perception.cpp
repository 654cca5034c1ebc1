#include "playtest/players/Perception.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>

#include "engine/Engine.h"
#include "engine/scenes/Scene.h"
#include "game/characters/Patient.h"
#include "game/characters/PatientBadge.h"
#include "game/level/GameLevel.h"
#include "game/objects/Shelf.h"
#include "game/objects/Station.h"
#include "game/screens/LevelScene.h"
#include "game/screens/ShiftHud.h"
#include "platform/HeadlessPlatform.h"
#include "playtest/Options.h"

namespace cw::playtest {
namespace {

/// Without a tremble the last heart may have anything from this share to all of it left; a person guesses low.
constexpr double untroubledShare = 0.6;
/// With a tremble, at most what is past the tremble is left, and a person guesses half of that.
constexpr double troubledShare = (1 - Hearts::tremblesFrom) / 2;

/// A sound softer than this is not heard.
constexpr double quietest = 0.02;
/// How much higher one short sound has to be than another for a person to hear the difference: about a sixth of a
/// semitone.
constexpr double pitchStep = 1.01;

/// Where in a node's box to look, the middle first.
constexpr std::array shares{0.5, 0.3, 0.7, 0.12, 0.88};

/// The points of a box on the screen that are looked at, row by row from the middle one.
std::array<Vec2, shares.size() * shares.size()> lookedAt(Rect box) {
    std::array<Vec2, shares.size() * shares.size()> points;
    std::size_t next = 0;
    for (const double down : shares) {
        for (const double across : shares) points[next++] = {box.x + across * box.width, box.y + down * box.height};
    }
    return points;
}

bool isWithin(const GameNode* part, const GameNode& whole) {
    for (; part; part = part->parent()) {
        if (part == &whole) return true;
    }
    return false;
}

}  // namespace

bool isSeenAt(const GameNode& node, Vec2 point) {
    const Scene* scene = node.scene();
    if (!scene || !scene->localBounds().contains(point)) return false;
    const GameNode* seen = scene->pictureAt(point, &node);
    const auto* station = dynamic_cast<const Station*>(&node);
    return isWithin(seen, node) || (station && seen && seen == station->frontCover());
}

bool isInSight(const GameNode& node) {
    return isInSightWithin(node, node.screenBounds());
}

bool isInSightWithin(const GameNode& node, Rect box) {
    if (!node.isShown()) return false;
    return std::ranges::any_of(lookedAt(box), [&](Vec2 point) { return isSeenAt(node, point); });
}

bool isMostlyInSight(const GameNode& node) {
    return shareInSightWithin(node, node.screenBounds()) > 0.5;
}

double shareInSightWithin(const GameNode& node, Rect box) {
    if (!node.isShown()) return 0;
    // Of the points looked at where the node has a picture of its own, those that are seen uncovered.
    int drawn = 0;
    int seen = 0;
    for (const Vec2 point : lookedAt(box)) {
        if (!node.pictureAt(point, &node)) continue;
        ++drawn;
        seen += isSeenAt(node, point);
    }
    return drawn > 0 ? static_cast<double>(seen) / drawn : 0;
}

std::optional<Vec2> exposedPoint(const GameNode& node) {
    Scene* scene = node.scene();
    if (!scene || !node.isShown()) return std::nullopt;
    for (const Vec2 point : lookedAt(node.screenBounds())) {
        if (scene->localBounds().contains(point) && scene->pick(point) == &node && isSeenAt(node, point)) return point;
    }
    return std::nullopt;
}

double seenTimeUntilHeartLost(const Patient& patient) {
    const PatientBadge* badge = patient.badge();
    const std::optional<Rect> hearts = badge ? badge->heartsBounds() : std::nullopt;
    if (!hearts || !isInSightWithin(badge->heartsRow(), *hearts)) return INFINITY;
    const double left = patient.timeUntilHeartLost();
    const double wear = std::max(patient.hearts.wear, 0.0);
    if (!std::isfinite(left) || wear >= 1) return left;
    const double heartMs = left / (1 - wear);
    return heartMs * (patient.hearts.trembles() ? troubledShare : untroubledShare);
}

std::optional<int> seenHeartCount(const Patient& patient) {
    const PatientBadge* badge = patient.badge();
    const std::optional<Rect> hearts = badge ? badge->heartsBounds() : std::nullopt;
    // Hearts are counted once most of the row shows: full ones and lost ones look alike under a cover.
    if (!hearts || shareInSightWithin(badge->heartsRow(), *hearts) <= 0.5) return std::nullopt;
    return patient.hearts.count;
}

bool isBalloonInSight(const Patient& patient) {
    const PatientBadge* badge = patient.badge();
    const GameNode* balloon = badge ? badge->grownBalloon() : nullptr;
    // What is asked for is read off the picture in the middle of the balloon, once most of it shows.
    const std::vector<GameNode*> parts = balloon ? balloon->children() : std::vector<GameNode*>{};
    return parts.size() > 1 && isMostlyInSight(*parts[1]);
}

std::vector<std::string> seenProducts(const Patient& patient, const Attention& attention) {
    const bool showsNeed = patient.state() != Patient::State::Paying && patient.need() &&
                           patient.treatment.stage() == TreatmentFlow::Stage::None;
    const bool isRead = isLookInBalloon(patient) && isBalloonRead(patient, attention);
    return showsNeed && isRead ? patient.missingProducts() : std::vector<std::string>{};
}

std::optional<double> seenDayProgress(const GameLevel& level) {
    const auto* scene = level.ancestor<LevelScene>();
    const auto* hud = scene ? scene->getChild<ShiftHud>("shiftHud") : nullptr;
    if (!hud || !hud->isShown()) return std::nullopt;
    return hud->clockShows();
}

std::size_t lookOf(const Object& object) {
    if (const auto* patient = dynamic_cast<const Patient*>(&object)) {
        enum Look : std::size_t { Paying = 1, Walking, Quiet, Asking };
        if (patient->state() == Patient::State::Paying) return Paying;
        if (patient->isWalking()) return Walking;
        if (!patient->need() || patient->treatment.stage() != TreatmentFlow::Stage::None) return Quiet;
        // Each thing asked for is a new look of the balloon.
        std::string asked = patient->need()->id;
        for (const std::string& product : patient->missingProducts()) asked += "+" + product;
        return std::max<std::size_t>(std::hash<std::string>{}(asked), Asking);
    }
    if (const auto* station = dynamic_cast<const Station*>(&object)) return station->isDirty() ? 2 : 1;
    if (const auto* shelf = dynamic_cast<const Shelf*>(&object)) return shelf->hasWorkTodo() ? 2 : 1;
    return 1;
}

bool isBalloonRead(const Patient& patient, const Attention& attention) {
    return !isLookInBalloon(patient) || attention.knows(patient, lookOf(patient));
}

bool isLookInBalloon(const Object& object) {
    const auto* patient = dynamic_cast<const Patient*>(&object);
    if (!patient || patient->isWalking()) return false;
    return patient->state() == Patient::State::Paying ||
           (patient->need() && patient->treatment.stage() == TreatmentFlow::Stage::None);
}

std::vector<Heard> Hearing::listen(const Engine& engine, double nowMs) {
    const auto* machine = dynamic_cast<const HeadlessPlatform*>(&engine.platform);
    if (!machine) return {};
    const std::vector<PlayedSample>& played = machine->playedSamples;
    // The record may have been cleared since.
    if (heardCount > played.size()) heardCount = 0;
    std::vector<Heard> heard;
    for (; heardCount < played.size(); ++heardCount) {
        const PlayedSample& sample = played[heardCount];
        if (sample.gain < quietest) continue;
        heard.push_back({std::filesystem::path(sample.file).stem().string(), sample.gain, sample.pitch, nowMs});
    }
    return heard;
}

int Hearing::stepsHigher(const Heard& first, const Heard& second) {
    if (first.pitch <= second.pitch) return 0;
    return static_cast<int>(std::floor(std::log(first.pitch / second.pitch) / std::log(pitchStep) + 1e-9));
}

Reflexes Reflexes::of(PlayerKind player) {
    if (player == PlayerKind::Expert)
        return {.reactionMs = 300, .glanceMs = 150, .scanPerItemMs = 100, .searchMs = 600, .timingMs = 40};
    if (player == PlayerKind::Monkey) return {.reactionMs = 0, .glanceMs = 0, .scanPerItemMs = 0, .searchMs = 0};
    return {.reactionMs = 700, .glanceMs = 300, .scanPerItemMs = 200, .searchMs = 1200, .timingMs = 100};
}

bool Attention::notices(const GameNode& node, bool inSight, double nowMs, bool isExpected) {
    return noticesAfter(node, 0, inSight, nowMs, isExpected ? reflexes.reactionMs / 2 : reflexes.reactionMs);
}

bool Attention::noticesLook(const GameNode& node, std::size_t look, bool inSight, double nowMs) {
    // A change of what is being watched is taken in quicker than something new.
    const auto found = std::ranges::find(sightings, &node, [](const Sighting& each) { return each.node.get(); });
    const bool isWatched = found != sightings.end() && found->look != look && inSight &&
                           nowMs - found->lastMs <= reflexes.glanceMs &&
                           found->lastMs - found->sinceMs >= reflexes.reactionMs;
    return noticesAfter(node, look, inSight, nowMs, isWatched ? reflexes.reactionMs / 2 : reflexes.reactionMs);
}

bool Attention::noticesAfter(const GameNode& node, std::size_t look, bool inSight, double nowMs, double reactionMs) {
    const auto found = std::ranges::find(sightings, &node, [](const Sighting& each) { return each.node.get(); });
    if (!inSight) {
        // What flickers is still being watched; what stays away for a look is forgotten, unless its look tells
        // whether it has changed meanwhile.
        const bool isForgotten = look == 0 && found != sightings.end() && nowMs - found->lastMs > reflexes.glanceMs;
        if (isForgotten) sightings.erase(found);
        return false;
    }
    if (found == sightings.end()) {
        sightings.push_back(
            {Handle<GameNode>(const_cast<GameNode&>(node)), nowMs, nowMs, look, reactionMs <= 0, reactionMs <= 0});
        return reactionMs <= 0;
    }
    if (found->look != look) {
        found->look = look;
        found->sinceMs = nowMs;
        found->isNoticed = false;
    }
    found->lastMs = nowMs;
    const bool isNoticed = nowMs - found->sinceMs >= reactionMs;
    found->isNoticed = found->isNoticed || isNoticed;
    found->wasNoticed = found->wasNoticed || found->isNoticed;
    return isNoticed;
}

bool Attention::noticesExposed(const GameNode& node, double nowMs) {
    return notices(node, exposedPoint(node).has_value(), nowMs);
}

bool Attention::knows(const GameNode& node, std::size_t look) const {
    const auto found = std::ranges::find(sightings, &node, [](const Sighting& each) { return each.node.get(); });
    return found != sightings.end() && found->look == look && found->isNoticed;
}

bool Attention::remembers(const GameNode& node) const {
    const auto found = std::ranges::find(sightings, &node, [](const Sighting& each) { return each.node.get(); });
    return found != sightings.end() && found->wasNoticed;
}

void Attention::forgetUnseen(double sinceMs) {
    std::erase_if(sightings, [&](const Sighting& each) { return !each.node || each.lastMs < sinceMs; });
}

}  // namespace cw::playtest
