/*
 * Lays out pieces of a scan at start places and lets the player drag each to its own place on the
 * picture. positionScan derives a piece's rotation, size, shadow and highlight from its position
 * alone, so building, dragging, dropping and accepting all go through it. A release close enough
 * to the place locks the piece and scores, and any other leaves it to be taken again. The piece in
 * hand is a pointer into allScans, which is filled in onShow and must not grow while a piece is
 * held.
 */
#include "game/minigames/games/MatchXRay.h"

#include <algorithm>

#include "core/ClassInfo.h"
#include "core/Curves.h"
#include "engine/Engine.h"
#include "game/minigames/Minigame.h"

namespace cw {
namespace {

constexpr double restingShadowDrop = 15;
constexpr double liftedShadowDrop = 80;

constexpr Vec2 arrowOffset{0, 160};
constexpr Vec2 cornerMessagePosition{1574.13, 126};
constexpr Vec2 topMessagePosition{920.64, 91.98};
enum TutorialStep { TakePiece = 1, FindPlace, FreePlay = 4 };

}  // namespace

MatchXRay::Target MatchXRay::Target::fromTable(const Table& table) {
    return {makePoint(table), fieldOf<std::string>(table, "img")};
}

MatchXRay::StartLayout MatchXRay::StartLayout::fromTable(const Table& table) {
    return {fieldOf<double>(table, "scale"), fieldOf<std::vector<Vec2>>(table, "places")};
}

void MatchXRay::describe(ClassInfo<MatchXRay>& info) {
    info.field("acceptedDistance", &MatchXRay::acceptedDistance);
    info.field("snapWhenAccepted", &MatchXRay::snapWhenAccepted);
    info.field("startLayouts", &MatchXRay::startLayouts);
    info.field("num", &MatchXRay::num);
    info.field("rotate", &MatchXRay::rotate);
    info.field("scanIdx", &MatchXRay::scanIdx);
    info.field("targets", &MatchXRay::targets);
}

void MatchXRay::onShow() {
    minigame().setBackground("matchxray_background");
    addSprite(imageOf("matchxray_" + std::to_string(scanIdx)), backgroundOrigin());

    Random& random = engine().random;
    const auto count = static_cast<std::size_t>(random(num));
    // The first layout with enough places wins, so the order of the layouts matters: with 3 and
    // then 6 places, a count of 4 takes the second. The check below has to come before fitting is
    // used.
    const auto fitting =
        std::ranges::find_if(startLayouts, [count](const StartLayout& each) { return each.places.size() >= count; });
    require(fitting != startLayouts.end() && count <= targets.size(), "There are too few pieces or start places");
    scanScale = fitting->scale;
    // Shuffling the targets also decides which of them are used, as only the first count are
    // built.
    random.shuffle(targets);
    random.shuffle(fitting->places);

    scanParent = addSprite();
    hlParent = addSprite();
    startFlicker();
    for (std::size_t i = 0; i < count; ++i) allScans.push_back(buildScan(targets[i], fitting->places[i]));
    minigame().goal = count;
}

void MatchXRay::startFlicker() {
    // The callback returns the length of the fade it has just begun, so the next one starts as
    // that ends. Fading the parent leaves each highlight's own alpha to positionScan.
    doEvery(0, [this]() -> std::optional<double> {
        const double dimMs = engine().random(0, 80);
        const double brightenMs = engine().random(0, 800);
        hlParent->animate({{.alpha = 0, .duration = dimMs}, {.alpha = 1, .duration = brightenMs}});
        return dimMs + brightenMs;
    });
}

MatchXRay::Scan MatchXRay::buildScan(const Target& target, Vec2 start) {
    Random& random = engine().random;
    const double quarterTurns = rotate ? random(1, 4) - 2 : 0;
    const std::string picture = imageOf("matchxray_" + target.img);

    // The tilt of up to 0.1 radians is there even when rotate is off.
    Scan scan{.start = start, .startRotation = quarterTurns * pi / 2 + random(-0.1, 0.1), .place = target.place};
    scan.shadow = scanParent->addSprite(imageOf("matchxray_scan_shadow"), {}, anchors::center);
    scan.piece = scanParent->addSprite(picture, {}, anchors::center);
    scan.highlight = hlParent->addSprite(picture, target.place, anchors::center);
    scan.highlight->blend = Blend::Additive;
    keepInView(*scan.piece);
    keepInView(*scan.highlight);
    positionScan(scan, start);
    return scan;
}

void MatchXRay::positionScan(Scan& scan, Vec2 at) const {
    if (snapWhenAccepted && math::distance(at, scan.place) <= acceptedDistance) at = scan.place;
    // Only the way along x counts. From a start at 200 to a place at 1000, a piece at 600 is
    // halfway: half its rotation is gone and a scale of 0.6 has grown to 0.8.
    const double progress = math::inv_lerp(at.x, scan.start.x, scan.place.x);
    const double clamped = math::clamp(progress, 0, 1);
    const double lift = math::scurve(math::ncurve(clamped));

    Sprite& piece = *scan.piece;
    piece.position = at;
    // This takes the unclamped progress, so a piece dragged past its place tilts the other way: at
    // progress 1.25 it has -0.25 of its start rotation.
    piece.rotation = scan.startRotation * (1 - progress);
    piece.setScale(math::lerp(clamped, scanScale, 1.0));

    Sprite& shadow = *scan.shadow;
    shadow.position = at + Vec2{0, restingShadowDrop + liftedShadowDrop * lift};
    shadow.rotation = piece.rotation;
    shadow.setScale(piece.scale.x + 0.2 * lift);
    shadow.alpha = 1 - 0.7 * lift;

    // The highlight is at full strength on the place, at half strength at half the accepted
    // distance, and gone from the accepted distance on.
    scan.highlight->alpha = std::max(0.0, 1 - math::distance(at, scan.place) / acceptedDistance);
}

void MatchXRay::onTouchBegin(Vec2 at) {
    const auto hit = std::ranges::find_if(
        allScans, [&](const Scan& scan) { return !scan.done && scan.piece->isInside(toGlobal(at)); });
    if (hit == allScans.end()) return;
    // The tutorial's arrow and messages are about the first piece, so no other can be taken until
    // that one is placed.
    if ((isTutorialStep(TakePiece) || isTutorialStep(FindPlace)) && hit != allScans.begin()) return;

    held = &*hit;
    grabPoint = at;
    grabOffset = at - held->piece->position;
    // The shadow goes first so that the piece ends up on top of it.
    held->shadow->bringToFront();
    held->piece->bringToFront();
    playSample("paper:sound");
    if (isTutorialStep(TakePiece)) pointAtPlace(*held);
}

void MatchXRay::onTouchMove(Vec2 at) {
    if (!held) return;
    // The offset shrinks on the way, so that the piece's centre arrives together with the touch.
    const double wholeWay = math::distance(grabPoint, held->place);
    // Grabbed 500 units from the place and now 250 away, a piece keeps half its offset. The
    // minimum stops the offset from growing when the touch moves away, and a grab right on the
    // place avoids a division by 0.
    const double wayLeft = wholeWay == 0 ? 1 : std::min(1.0, math::distance(at, held->place) / wholeWay);
    positionScan(*held, at - grabOffset * wayLeft);
}

void MatchXRay::onTouchEnd(Vec2 at) {
    // Clearing held first makes later moves do nothing until another piece is taken.
    Scan* scan = std::exchange(held, nullptr);
    if (!scan) return;
    if (math::distance(scan->piece->position, scan->place) <= acceptedDistance) return accept(*scan);

    minigame().doWrongEffect();
    // The pointer can leave the game's area, but a piece left out there could never be taken again.
    const Vec2 dropped = at - grabOffset;
    positionScan(*scan, {math::clamp(dropped.x, 0, size().x), math::clamp(dropped.y, 0, size().y)});
    if (!isTutorialStep(FindPlace)) return;
    removeArrow(2);
    pointAtFirstPiece(3, -1, cornerMessagePosition);
}

void MatchXRay::accept(Scan& scan) {
    scan.done = true;
    // This needs the shadow and sets the highlight's alpha, so it comes before the shadow is
    // removed and the final alpha is set. Once done is set, the piece can't be taken again, so
    // nothing positions it without its shadow.
    positionScan(scan, scan.place);
    scan.piece->alpha = 0.4;
    scan.shadow->remove();
    scan.highlight->alpha = 0.5;
    minigame().scoreEffect(*scan.piece);
    minigame().incMinigameScore();
    playSample("paper:sound", {.pitch = 0.9});
    if (minigame().tutorialActive) tutorialOnPlaced();
}

void MatchXRay::onStart() {
    if (isTutorialStep(TakePiece)) pointAtFirstPiece(1, -2, {1022.69, 480.49});
}

// Used at the start and after a wrong drop. Going back to TakePiece makes the next grab show the
// way to the place again.
void MatchXRay::pointAtFirstPiece(int messageNumber, int expression, Vec2 at) {
    minigame().tutorialState = TakePiece;
    tell(messageNumber, expression, at);
    placeArrow(1, *allScans.front().piece, arrowOffset);
}

void MatchXRay::pointAtPlace(const Scan& scan) {
    minigame().tutorialState = FindPlace;
    removeArrow(1);
    tell(2, -3, cornerMessagePosition);
    placeArrow(2, *scan.highlight, arrowOffset);
}

void MatchXRay::tutorialOnPlaced() {
    Minigame& container = minigame();
    // The exchange reads the old step and sets the new one at once, so only the first placed piece
    // counts as wasFirst. If it is also the only piece, the closing message takes precedence.
    const bool wasFirst = std::exchange(container.tutorialState, FreePlay) == FindPlace;
    removeArrow(2);
    if (container.finished()) {
        tellAndWait(5, 4, topMessagePosition);
    } else if (wasFirst) {
        tell(4, -2, topMessagePosition);
    } else {
        container.removeResidentMessage();
        container.setExpression(3);
    }
}

}  // namespace cw
