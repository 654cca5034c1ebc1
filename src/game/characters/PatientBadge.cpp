#include "game/characters/PatientBadge.h"

#include <algorithm>
#include <utility>

#include "core/Curves.h"
#include "engine/text/Label.h"
#include "game/characters/Patient.h"
#include "game/level/ClearView.h"
#include "game/level/GameLevel.h"
#include "game/level/Products.h"
#include "game/objects/Counter.h"
#include "game/objects/Station.h"

namespace cw {
namespace {

enum HeartFrame { fullHeart, emptyHeart, goldenHeart };

constexpr double heartScale = 0.74;
/// Close enough that the rows of neighbours in a queue stay apart.
constexpr double heartSpacing = 34;
/// More hearts than fit in this width overlap.
constexpr double widestHeartRow = 110;
constexpr double heartsAboveHead = 30;
/// In a queue at a counter or the checkout the row is smaller, so that neighbours' rows stay apart, as their coins do.
constexpr double queuedHeartsScale = 0.8;
constexpr double tremblePeriodMs = 260;

/// The balloon's own space has its origin at the tip of its tail.
constexpr double balloonScale = 1.12;
constexpr double selectedScale = 1.15;
/// On the way somewhere a balloon passes over others being cared for, so it is smaller and lets them show through.
constexpr double walkingScale = 0.85;
constexpr double walkingAlpha = 0.55;
/// The coin of those who wait to pay needs no room for pictures, and neighbours' coins stay apart.
constexpr double payingScale = 0.8;
constexpr double tailToIcon = 80;
constexpr double iconSize = 92;
constexpr Rect balloonBox{-70, -145, 140, 145};
/// The tail's tip, clear of the hearts' tops.
constexpr double balloonAboveHead = 64;
constexpr double balloonBelowHead = 165;
/// Below the faces of those in a line at a counter, the balloons hang no lower than this above their feet, so that the
/// short hang theirs along one row with the tall, above the hearts of whoever waits in front of the line.
constexpr double lineBalloonAboveFeet = 150;
/// Hearts keep this far inside the edges of the screen, with room for them to grow in a frame. A balloon keeps twice as
/// far, with every picture on it, since a rim that runs along the edge reads as cut.
constexpr double screenMargin = 16;
constexpr double balloonMargin = 32;
/// Where a second picture hangs on the balloon, and its size against the first.
constexpr Vec2 asideOffset{58, 34};
constexpr double asideScale = 0.56;
constexpr double popMs = 220;
constexpr double fadeMs = 200;
constexpr double followMs = 60;
/// Where a balloon may rest, slid aside to keep clear of a free station or a face, in its own widths; the tail still
/// points at the head from the furthest of them.
constexpr double asideShares[] = {0, -0.5, 0.5, -0.75, 0.75};
/// How much more than a face or a station another's hearts count where a balloon slides: to hide them is worse than to
/// hide a corner of a face.
constexpr double heartsWeight = 10;
/// And to hide most of one row, which tells nothing then of how long its owner waits, or a third of each of two, is
/// worse than all of that; a corner of a row does not count towards it.
constexpr double mostOfARow = 0.5;
constexpr double aCorner = 0.1;
constexpr double mostOfARowWeight = 1e6;
constexpr double underBarWeight = 2 * mostOfARowWeight;

}  // namespace

void PatientBadge::init(const Table& desc) {
    GameNode::init(desc);
    alpha = 0;
    position = patient->headPosition();
    balloonMount = add<GameNode>();
    clock = addSprite("work_clock:game", {0, -balloonAboveHead}, anchors::bottom);
    clock->setScale(0);
    heartRow = add<GameNode>({{"y", -heartsAboveHead}});
    const int places = patient->hearts.max;
    const double spacing = std::min(heartSpacing, widestHeartRow / std::max(places - 1, 1));
    for (int i = 0; i < places; ++i) {
        Sprite& heart = heartRow->addSprite("heart:game", {(i - (places - 1) / 2.0) * spacing, 0}, anchors::center);
        heart.setScale(heartScale);
        heart.frame = i < patient->hearts.count ? fullHeart : emptyHeart;
        heartSprites.emplace_back(heart);
    }
}

void PatientBadge::tick(double ms) {
    if (!patient) return remove();
    age += ms;
    follow(ms);
    showHearts();
    showBalloon();
    showClock();

    const bool isWanted = patient->isUnderCare() && !patient->level().isStoryOnScreen();
    // It comes in with its patient, and only once they step out from behind a wall that is drawn in front of them.
    const BaseLevel& level = patient->level();
    const double limit = level.isBehindForeground(patient->position) ? 0 : level.presenceAt(patient->position);
    alpha = math::clamp(alpha + (isWanted ? ms : -ms) / fadeMs, 0, limit);
}

void PatientBadge::keepBalloonOnScreen() {
    if (const std::optional<Rect> shown = wholeBalloonBounds()) {
        balloonMount->position += inwardOnScreen(*shown, balloonMargin);
    }
}

void PatientBadge::keepHeartsOnScreen() {
    heartRow->position = {0, -heartsAboveHead};
    if (const std::optional<Rect> shown = heartsBounds()) heartRow->position += inwardOnScreen(*shown, screenMargin);
}

Vec2 PatientBadge::inwardOnScreen(const Rect& shown, double margin) const {
    const BaseLevel& level = patient->level();
    const Rect screen = level.camera.visibleRect().grown(-margin);
    const Vec2 topLeft = level.toLocal(shown.topLeft()), bottomRight = level.toLocal({shown.right(), shown.bottom()});
    const auto into = [](double low, double high, double from, double to) {
        return low < from ? from - low : high > to ? to - high : 0.0;
    };
    return {into(topLeft.x, bottomRight.x, screen.x, screen.right()),
            into(topLeft.y, bottomRight.y, screen.y, screen.bottom())};
}

void PatientBadge::follow(double ms) {
    const double share = std::min(ms / followMs, 1.0);
    position = math::lerp(share, position, patient->headPosition());
    dodge();
    const Vec2 mount{aside, isBalloonBelow ? depthBelowHead() : -balloonAboveHead};
    balloonMount->position = math::lerp(share, balloonMount->position, mount);
    const bool isPassing = patient->isWalking() && !patient->selected;
    const bool isPaying = patient->state() == Patient::State::Paying;
    const bool isQueued = dynamic_cast<const Counter*>(patient->place()) != nullptr;
    const double size = patient->selected ? selectedScale : isPassing ? walkingScale : isPaying ? payingScale : 1;
    balloonMount->setScale(math::lerp(share, balloonMount->scale.x, size));
    balloonMount->alpha = math::lerp(share, balloonMount->alpha, isPassing ? walkingAlpha : 1);
    heartRow->setScale(math::lerp(share, heartRow->scale.x, isQueued ? queuedHeartsScale : 1));
    keepBalloonOnScreen();
    keepHeartsOnScreen();
    layer = patient->selected ? 1 : 0;
}

double PatientBadge::depthBelowHead(bool isAtRest) const {
    const auto* counter = dynamic_cast<const Counter*>(patient->place());
    if (!counter || !counter->balloonBelow || (patient->isWalking() && !isAtRest)) return balloonBelowHead;
    return std::min(balloonBelowHead, patient->position.y - lineBalloonAboveFeet - patient->headPosition().y);
}

bool PatientBadge::hangsBelow() const {
    const auto* counter = dynamic_cast<const Counter*>(patient->place());
    return patient->state() == Patient::State::Paying || (patient->station() && patient->station()->balloonBelow) ||
           (counter && counter->balloonBelow);
}

void PatientBadge::dodge() {
    const bool isStill = balloon && !patient->isWalking();
    const BaseLevel& level = patient->level();
    std::vector<Rect> stations, faces, rows, balloons;
    if (isStill && patient->state() != Patient::State::Paying) {
        for (const Station* station : level.awaitedStations()) stations.push_back(station->screenBounds());
    }
    // Those who keep still, as the heroine does at her work: one who walks under the balloon is passing it by.
    for (const Character* person : isStill ? level.objectsOf<Character>() : std::vector<Character*>()) {
        if (!person->isShown() || person->isWalking() || person == patient.get()) continue;
        faces.push_back(level.screenBoundsOf(person->faceBounds()));
        // And the hearts that tell how long another will wait, and what they wait for.
        const auto* other = dynamic_cast<const Patient*>(person);
        const PatientBadge* badge = other ? other->badge() : nullptr;
        if (const std::optional<Rect> hearts = badge ? badge->heartsBounds() : std::nullopt) rows.push_back(*hearts);
        if (const std::optional<Rect> shown = badge ? badge->wholeBalloonBounds() : std::nullopt)
            balloons.push_back(*shown);
    }
    // Where the balloon rests when slid by `x`, below the face or over the head, kept on the screen as
    // `keepBalloonOnScreen` keeps it.
    const double scale = balloonScale * balloonMount->scale.x;
    const auto restingAt = [&](double x, bool isBelow) {
        return restingOnScreen(isBelow, scale, {x, isBelow ? depthBelowHead() : -balloonAboveHead});
    };
    const bool hangs = hangsBelow();
    std::optional<std::vector<Sight>> bars;
    const auto isUnderBar = [&](const Rect& shown) {
        if (!bars) bars = clearView::neededOnScreen(level, clearView::scoreBar);
        return std::ranges::any_of(*bars,
                                   [&](const Sight& bar) { return bar.box.grown(balloonMargin).overlaps(shown); });
    };
    const auto onHearts = [&](double x, bool isBelow) {
        double area = 0;
        for (const Rect& row : rows) area += restingAt(x, isBelow).sharedArea(row);
        return area;
    };
    const auto hidden = [&](double x, bool isBelow) {
        const Rect shown = restingAt(x, isBelow);
        double area = 0;
        for (const Rect& station : stations) area += shown.sharedArea(station);
        for (const Rect& face : faces) area += shown.sharedArea(face);
        double rowsHidden = 0;
        for (const Rect& row : rows) {
            const double rowHidden = shown.sharedArea(row);
            const double share = rowHidden / (row.width * row.height);
            area += heartsWeight * rowHidden;
            if (share > aCorner) rowsHidden += share;
        }
        area += rowsHidden > mostOfARow ? mostOfARowWeight : 0;
        // On the other side of the face, where it does not belong, it also keeps off the others' balloons and any free
        // station.
        if (isBelow != hangs) {
            for (const Rect& other : balloons) area += heartsWeight * shown.sharedArea(other);
            for (const Rect& station : stations) area += shown.overlaps(station) ? mostOfARowWeight : 0;
        }
        // Wherever it hangs, it keeps well off the score bar and the challenge, which are drawn over it: cut by them,
        // it is worse off than on a corner of a free station, which still shows.
        return area + (isUnderBar(shown) ? underBarWeight : 0);
    };
    if (hidden(0, hangs) == 0) {
        aside = 0;
        isTurned = false;
        return;
    }
    // The balloon stays where it is unless another place hides less by a whole unit of area, so it never wavers.
    double leastHidden = hidden(aside, hangs != isTurned);
    const auto slide = [&](bool isBelow) {
        for (const double share : asideShares) {
            const double x = share * balloonBox.width * scale;
            if (const double area = hidden(x, isBelow); area + 1 < leastHidden) {
                leastHidden = area;
                aside = x;
                isTurned = isBelow != hangs;
            }
        }
    };
    slide(hangs);
    // One that hangs below the face at a station goes over the head where below it lies on the hearts of those in front
    // whichever way it slides, as between two rows of them; and one that hangs over the head at a station goes below
    // the face where the score bar or the challenge would cut it whichever way it slides, as over a bed by the back
    // wall. Only once it has come to rest with its owner, since while they settle in the place it sways and swells, and
    // would hop over and back.
    const bool isSettled = math::distance(position, patient->headPosition()) < 1 &&
                           std::abs(balloonMount->scale.x - (patient->selected ? selectedScale : 1)) < 0.01;
    if (patient->state() == Patient::State::Paying || !patient->station()) return;
    const bool mustTurn = hangs ? onHearts(aside, true) > 0 : isUnderBar(restingAt(aside, false));
    if (isTurned || (isSettled && mustTurn)) slide(!hangs);
}

void PatientBadge::showHearts() {
    const Hearts& hearts = patient->hearts;
    for (int i = 0; i < std::ssize(heartSprites); ++i) {
        Sprite& heart = *heartSprites[i];
        const int frame = i >= hearts.count ? emptyHeart : hearts.isGolden ? goldenHeart : fullHeart;
        if (frame != heart.frame) changeHeart(heart, frame);
        const bool isAboutToGo = i + 1 == hearts.count && hearts.trembles();
        heart.rotation = isAboutToGo ? 0.28 * std::sin(2 * pi * age / tremblePeriodMs) : 0;
    }
}

void PatientBadge::changeHeart(Sprite& heart, int frame) {
    if (frame == emptyHeart) {
        Sprite& lost = heartRow->addSprite("heart:game", heart.position, anchors::center);
        lost.setScale(heartScale);
        lost.animate({{.alpha = 0, .dy = 90, .rotation = 1, .duration = 600, .ease = Ease::In, .remove = true}});
    } else {
        heart.removeAllModifiers();
        heart.animate(
            {{.scale = 2 * heartScale, .duration = 110, .ease = Ease::Out}, {.scale = heartScale, .duration = 260}});
    }
    heart.frame = frame;
}

std::vector<std::string> PatientBadge::wantedIcons() const {
    if (patient->state() == Patient::State::Paying) return {"coin:game"};
    const Treatment* need = patient->need();
    if (!need || patient->treatment.stage() != TreatmentFlow::Stage::None) return {};

    std::vector<std::string> icons;
    const Station* example = patient->canBeSent() ? patient->suitableStation() : nullptr;
    if (example && !example->stationIcon.empty()) icons.push_back(example->stationIcon);
    if (!need->workIcon.empty()) {
        icons.push_back(need->workIcon);
    } else {
        for (const std::string& product : patient->missingProducts()) icons.push_back("product" + product);
    }
    for (std::string& icon : icons) icon = roomImage(patient->level(), icon);
    return icons;
}

void PatientBadge::showBalloon() {
    std::vector<std::string> icons = wantedIcons();
    const bool isBelow = hangsBelow() != isTurned;
    if (icons == shownIcons && isBelow == isBalloonBelow && shownNeeds == patient->todo.size()) return;
    shownIcons = std::move(icons);
    shownNeeds = patient->todo.size();
    isBalloonBelow = isBelow;

    if (const auto old = std::exchange(balloon, nullptr)) {
        old->removeAllModifiers();
        old->animate({{.scale = 0, .duration = popMs / 2, .remove = true}});
    }
    if (shownIcons.empty()) return;
    balloon = balloonMount->add<GameNode>({{"scale", 0}});
    fillBalloon();
    balloon->animate({{.scale = balloonScale, .duration = popMs, .ease = Ease::Over}});
}

void PatientBadge::fillBalloon() {
    const auto addPicture = [this](const std::string& image, Vec2 at, double side) {
        Sprite& picture = balloon->addSprite(image, at, anchors::center);
        picture.setScale(std::min(side / std::max(picture.size().x, picture.size().y), 1.0));
    };
    const double up = isBalloonBelow ? -1 : 1;
    const Vec2 middle{0, -tailToIcon * up};
    balloon->hitArea = isBalloonBelow ? balloonBox.moved({0, balloonBox.height}) : balloonBox;
    balloon->addSprite("overhead_balloon:game", {}, anchors::bottom).scale.y = up;
    addPicture(shownIcons.front(), middle, iconSize);

    for (std::size_t i = 1; i < shownIcons.size(); ++i) {
        const Vec2 at = middle + asideOffset - Vec2{0, (i - 1) * iconSize * asideScale};
        balloon->addSprite("need_bubble:game", at, anchors::center);
        addPicture(shownIcons[i], at, iconSize * asideScale);
    }
    if (shownNeeds < 2) return;
    balloon->add<Label>({{"setup", "outline32"},
                         {"text", "+" + std::to_string(shownNeeds - 1)},
                         {"anchor", "center"},
                         {"x", -asideOffset.x + 8},
                         {"y", middle.y + asideOffset.y + 8}});
}

void PatientBadge::showClock() {
    const TreatmentFlow& flow = patient->treatment;
    const bool isTimed = flow.stage() == TreatmentFlow::Stage::Cure && patient->need()->showWorkClock;
    if (isTimed) clock->frame = static_cast<int>(flow.cureFraction() * clock->frameCount());
    if (isTimed) clock->position.y = isBalloonBelow ? depthBelowHead() + clock->size().y : -balloonAboveHead;
    if (clock->isAnimating() || (clock->scale.x > 0.5) == isTimed) return;
    clock->animate({{.scale = isTimed ? 1 : 0, .duration = popMs, .ease = isTimed ? Ease::Over : Ease::In}});
}

void PatientBadge::nudge() {
    if (!balloon || balloon->isAnimating()) return;
    balloon->animate({{.scale = 1.3 * balloonScale, .rotation = -0.2, .duration = 110, .ease = Ease::Out},
                      {.rotation = 0.2, .duration = 130},
                      {.scale = balloonScale, .rotation = 0, .duration = 160}});
}

std::optional<Rect> PatientBadge::balloonBounds() const {
    if (!balloon || balloon->children().empty()) return std::nullopt;
    return balloon->children().front()->screenBounds();
}

std::optional<Rect> PatientBadge::balloonReach() const {
    const std::optional<Rect> shown = balloonBounds();
    const double localWidth = balloonBox.width * balloonScale * balloonMount->scale.x;
    if (!shown || localWidth <= 0) return shown;
    const double toScreen = shown->width / localWidth;
    const auto [least, most] = std::ranges::minmax(asideShares);
    const double restX = shown->x - aside * toScreen;
    return Rect::fromEdges(restX + least * shown->width, shown->y, restX + (most + 1) * shown->width, shown->bottom());
}

std::optional<Rect> PatientBadge::coinToCome() const {
    const auto* counter = dynamic_cast<const Counter*>(patient->place());
    const std::optional<Vec2> spot = counter && counter->takesPayment ? counter->spotOf(*patient) : std::nullopt;
    if (patient->state() != Patient::State::Cured || !spot) return std::nullopt;
    // Below the head, where the patient will stand, at the size of a coin.
    const Vec2 tail = patient->headPosition() - position + *spot - patient->position + Vec2{0, depthBelowHead(true)};
    return restingOnScreen(true, balloonScale * payingScale, tail);
}

Rect PatientBadge::restingOnScreen(bool isBelow, double scale, Vec2 tail) const {
    const Rect box = isBelow ? balloonBox.moved({0, balloonBox.height}) : balloonBox;
    const Rect rest = Rect{box.x * scale, box.y * scale, box.width * scale, box.height * scale}.moved(tail);
    return screenBoundsOf(rest.moved(inwardOnScreen(screenBoundsOf(rest), balloonMargin)));
}

std::optional<Rect> PatientBadge::wholeBalloonBounds() const {
    std::optional<Rect> whole = balloonBounds();
    if (!whole) return whole;
    for (const GameNode* part : balloon->children()) whole = whole->united(part->screenBounds());
    return whole;
}

const GameNode* PatientBadge::grownBalloon() const {
    // It pops up past its size and back; what it shows can be read once it is nearly as big as it will be.
    constexpr double readableShare = 0.9;
    return balloon && balloon->scale.x >= readableShare * balloonScale ? balloon.get() : nullptr;
}

std::optional<Rect> PatientBadge::heartsBounds() const {
    if (heartSprites.empty()) return std::nullopt;
    Rect row = heartSprites.front()->screenBounds();
    for (const Handle<Sprite>& heart : heartSprites) row = row.united(heart->screenBounds());
    return row;
}

bool PatientBadge::wantsPointer(Vec2 global) const {
    return patient && patient->clickable && balloon && alpha > 0.5 && balloon->isInside(global);
}

void PatientBadge::onPointerDown(Vec2 global) {
    if (patient) patient->onPointerDown(global);
}

void PatientBadge::onPointerMove(Vec2 global) {
    if (patient) patient->onPointerMove(global);
}

void PatientBadge::onPointerUp(Vec2 global) {
    if (patient) patient->onPointerUp(global);
}

void PatientBadge::onPointerCancel() {
    if (patient) patient->onPointerCancel();
}

}  // namespace cw
