#include "game/level/Floater.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <limits>
#include <utility>

#include "core/Convert.h"
#include "core/Curves.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/animation/Ease.h"
#include "engine/nodes/Sprite.h"
#include "engine/sound/SoundManager.h"
#include "engine/tasks/TaskSystem.h"
#include "engine/text/Label.h"
#include "engine/text/Texts.h"
#include "game/characters/Character.h"
#include "game/characters/Patient.h"
#include "game/characters/PatientBadge.h"
#include "game/level/BaseLevel.h"
#include "game/level/ClearView.h"
#include "game/tasks/WorkTask.h"

namespace cw {
namespace {

constexpr double fullScale = 1.7;
constexpr double rise = 130;
constexpr double popMs = 220;
constexpr double riseMs = 1500;
constexpr double fadeMs = 350;
constexpr double screenMargin = 20;
/// The shift's bar, the challenge and the pause button stand along the top edge, over the room; a floater that would
/// rise under one of them keeps this far below it all the way up, so that it is read as the room's and not theirs.
constexpr double hudBand = 130;
constexpr double hudGap = 60;
/// Floaters of a group that stand nearer to each other than this start at least this long apart.
constexpr double crowdedDistance = 300;
constexpr double turnMs = 700;
constexpr Vec2 coinLeap{70, -120};
/// The hearts that stand over a head, which a floater keeps clear of with the face, and how far it keeps from its sides
/// and chin, past which hair reaches and within which its words read as lying against the face.
constexpr double heartsOverHead = 60;
constexpr double besideFace = 40;
constexpr double gapToPoint = 16;
constexpr double sideStep = 90;
constexpr double upStep = 90;
constexpr double dodgeMs = 200;
/// A balloon that pops up under a floater is left before it has been read over, in well under half a second.
constexpr double dodgeEveryMs = 100;
constexpr double coinMs = 360;
/// How quickly a floater goes that a balloon has come over.
constexpr double earlyFadeMs = 150;
/// Where a floater looks when somebody stops under it, in steps aside and down: either side first, then up and down.
constexpr std::array<Vec2, 8> dodgeWays{{{1, 0}, {-1, 0}, {0, -1}, {0, 1}, {1, 1}, {-1, 1}, {1, -1}, {-1, -1}}};
/// A place's word looks for room only this many rings out.
constexpr int nearReach = 2;
/// What stands this far below a floater's point is still what it tells of.
constexpr double belowPoint = 200;
/// How much more than a face the register counts where a crowd leaves a floater no clear spot.
constexpr double registerWeight = 20;
/// Within this many rings a floater is still read as its point's, and it may look there for a spot off what the player
/// reaches for.
constexpr int nearRings = 2;

/// What a floater keeps clear of round a face in the room.
Rect roomAround(const Rect& face) {
    return Rect::fromEdges(face.x - besideFace, face.y - heartsOverHead, face.right() + besideFace,
                           face.bottom() + besideFace);
}

/// The rows of hearts and the balloons over patients, in the room; with `stillOnly`, only those of patients who are
/// not walking, as one who walks carries them past.
std::vector<Rect> badgesIn(const BaseLevel& level, bool stillOnly) {
    std::vector<Rect> badges;
    for (const GameNode* node : level.balloonLayer().children()) {
        const auto* badge = dynamic_cast<const PatientBadge*>(node);
        if (!badge || badge->alpha <= 0.5) continue;
        if (stillOnly && (!badge->owner() || badge->owner()->isWalking())) continue;
        for (const std::optional<Rect>& shown : {badge->heartsBounds(), badge->balloonBounds()}) {
            if (shown) badges.push_back(level.localBoundsOf(*shown));
        }
    }
    return badges;
}

}  // namespace

void Floater::init(const Table& desc) {
    GameNode::init(desc);
    const Table style = engine().globals["floaters"]["generic"].table();
    name = fieldOf<std::string>(look, "name");
    if (fieldOf(look, "keepNear", false)) reach = nearReach;
    position = makePoint(look);
    addLines(style);
    const BaseLevel& level = *ancestor<BaseLevel>();
    for (const Sight& bar : clearView::neededOnScreen(level, clearView::scoreBar)) {
        hudParts.push_back(level.localBoundsOf(bar.box));
    }
    position = clearSpot(position);

    const double delay = std::max(fieldOf(look, "delayBeforeFloaterStarts", 0.0), waitForGroup());
    age = -delay;
    setScale(0);
    animate({{.delay = delay, .call = [this, style] { start(style); }},
             {.scale = fullScale, .duration = popMs, .ease = Ease::Over},
             {.together = {{.dy = -rise, .duration = riseMs, .ease = Ease::Out},
                           {.delay = riseMs - fadeMs, .alpha = 0, .duration = fadeMs}},
              .remove = true}});
}

void Floater::tick(double ms) {
    age += ms;
    sinceDodge += ms;
    if (age < 0 || age > popMs + riseMs || isFadingEarly || sinceDodge < dodgeEveryMs) return;
    sinceDodge = 0;
    dodgeStillFaces();
}

void Floater::applyEffects(Canvas& canvas) const {
    // Its letters and their border fade together, rather than the border showing through the letters.
    canvas.fadeAsOne();
}

void Floater::dodgeStillFaces() {
    const BaseLevel& level = *ancestor<BaseLevel>();
    const std::vector<Rect> badges = badgesIn(level, true);
    std::vector<Rect> faces = badges;
    std::ranges::copy(othersPaths(true), std::back_inserter(faces));
    for (const GameNode* node : level.gameLayer().children()) {
        const auto* person = dynamic_cast<const Character*>(node);
        if (!person || person->isWalking() || !person->isShown() || person->alpha < 0.5) continue;
        faces.push_back(roomAround(person->faceBounds()));
    }
    // What of the register, the faces, hearts, balloons and older floaters the rest of the floater's way up from a
    // point covers; of two floaters on each other, the newer one moves, and keeps clear of the newer ones as it goes.
    const std::vector<Rect> newer = othersPaths(false);
    const double ahead = risenAhead();
    std::vector<Sight> tills = clearView::neededOnScreen(level, clearView::registers);
    for (Sight& each : tills) each.box = level.localBoundsOf(each.box);
    const auto covered = [&](Vec2 from, bool withNewer) {
        double area = registerWeight * clearView::hiddenBy(path(from, ahead), tills);
        for (const Rect& face : faces) area += path(from, ahead).sharedArea(face);
        for (const Rect& other : newer) area += withNewer ? path(from, ahead).sharedArea(other) : 0;
        return area;
    };
    if (covered(position, false) == 0) return;
    // A balloon or hearts that come over it once it has popped up, where it has looked aside already or no spot near
    // enough is clear of them, find it read: it goes.
    const auto isUnderABadge = [&](Vec2 from) {
        return std::ranges::any_of(badges, [&](const Rect& badge) { return path(from, ahead).overlaps(badge); });
    };
    const bool isRead = age >= popMs;
    if (isRead && hasDodged && isUnderABadge(position)) return fadeEarly();
    double least = covered(position, true);
    // The nearest clear spot; where a crowd leaves none, the one that covers least of them.
    const double aside = linesWidth * fullScale / 2 + sideStep;
    Vec2 best = position;
    for (int steps = 1; steps <= reach && least > 0; ++steps) {
        for (const Vec2 way : dodgeWays) {
            const Vec2 spot = onScreen(position + Vec2{way.x * aside, way.y * upStep} * steps, ahead);
            const double area = covered(spot, true);
            if (area >= least) continue;
            least = area;
            best = spot;
            if (area == 0) break;
        }
    }
    if (isRead && isUnderABadge(best)) return fadeEarly();
    if (best == position) return;
    animate({{.dx = best.x - position.x, .dy = best.y - position.y, .duration = dodgeMs, .ease = Ease::Out}});
    hasDodged = true;
    // It looks again once there, as what it slid from may still be growing.
    sinceDodge = dodgeEveryMs - dodgeMs;
}

void Floater::fadeEarly() {
    if (std::exchange(isFadingEarly, true)) return;
    animate("fade", {{.alpha = 0, .duration = earlyFadeMs, .ease = Ease::In, .remove = true}});
}

void Floater::addLines(const Table& style) {
    Texts& texts = engine().texts();
    const Value& score = look.has("score") ? look["score"] : look["bonusScore"];
    const Value& colors =
        score == Value(0) ? engine().globals["floaters"]["zeroScoreFloaterColor"] : style["fontColor"];
    const auto textId = fieldOf<std::string>(look, "textId");
    addLine(textId.empty() ? fieldOf<std::string>(look, "text") : texts.format(textId, {score}), colors, style);

    if (!look.has("bonusScore")) return;
    const Value& bonusId = look["bonus"]["textId"].isString() ? look["bonus"]["textId"] : style["bonus"]["textId"];
    addLine(texts.format(bonusId.string(), {look["bonusScore"]}), style["bonus"]["fontColor"], style);
}

void Floater::addLine(const std::string& text, const Value& colors, const Table& style) {
    if (text.empty()) return;
    const auto align = fieldOf<std::string>(look, "align", "center");
    Label& line = add<Label>({{"setup", style["setup"]},
                              {"text", text},
                              {"textSize", style["textSize"]},
                              {"anchor", align},
                              {"y", linesHeight}});
    line.letters.color = toColor(colors.table().at(1));
    line.outline.color = toColor(colors.table().at(2));
    if (linesHeight == 0) firstLineHeight = line.size().y;
    linesHeight += line.size().y;
    linesWidth = std::max(linesWidth, line.size().x);
}

Vec2 Floater::onScreen(Vec2 wanted, double ahead) const {
    const Rect room = ancestor<BaseLevel>()->camera.visibleRect().grown(-screenMargin);
    const double halfWidth = linesWidth * fullScale / 2;
    const double x = math::clamp(wanted.x, room.x + halfWidth, room.right() - halfWidth);
    double top = room.y + hudBand;
    for (const Rect& part : hudParts) {
        if (part.x < x + halfWidth && x - halfWidth < part.right()) top = std::max(top, part.bottom() + hudGap);
    }
    return {x, math::clamp(wanted.y, top + ahead + firstLineHeight * fullScale / 2,
                           room.bottom() - linesHeight * fullScale)};
}

Rect Floater::path(Vec2 from, double ahead) const {
    const double width = linesWidth * fullScale;
    const auto align = fieldOf<std::string>(look, "align", "center");
    const double left = align == "left" ? from.x : align == "right" ? from.x - width : from.x - width / 2;
    const double top = from.y - firstLineHeight * fullScale / 2;
    return Rect::fromEdges(left, top - ahead, left + width, top + linesHeight * fullScale);
}

std::vector<Rect> Floater::othersPaths(bool older) const {
    std::vector<Rect> paths;
    bool isBefore = true;
    for (const GameNode* node : parent()->children()) {
        const auto* other = dynamic_cast<const Floater*>(node);
        if (other == this) isBefore = false;
        if (other && other != this && other->age < riseMs && isBefore == older) {
            paths.push_back(other->path(other->position, other->risenAhead()));
        }
    }
    return paths;
}

double Floater::risenAhead() const {
    const double risen = math::clamp((age - popMs) / riseMs, 0, 1);
    return rise * (1 - applyEase(Ease::Out, risen));
}

Vec2 Floater::clearSpot(Vec2 wanted) const {
    const BaseLevel& level = *ancestor<BaseLevel>();
    std::vector<Rect> taken;
    for (const GameNode* node : level.gameLayer().children()) {
        const auto* person = dynamic_cast<const Character*>(node);
        if (!person || !person->isShown() || person->alpha < 0.5 || level.presenceAt(person->position) < 0.5) continue;
        const Rect face = roomAround(person->faceBounds());
        taken.push_back(face);
        // And where those who have work queued will soon stand.
        for (const WorkTask* work : level.taskSystem().tasksOf<WorkTask>(*person)) {
            if (const Object* object = work->workObject()) {
                taken.push_back(face.moved(object->getWorkPosition() - person->position));
            }
        }
    }
    std::ranges::copy(badgesIn(level, false), std::back_inserter(taken));
    if (const auto kept = fieldOf<std::optional<Rect>>(look, "keepClear")) taken.push_back(*kept);
    for (const bool older : {true, false}) std::ranges::copy(othersPaths(older), std::back_inserter(taken));

    // On the point, just above it, then ever further aside and up; a little below it comes last.
    const Vec2 above = wanted - Vec2{0, (linesHeight - firstLineHeight / 2) * fullScale + gapToPoint};
    const double aside = linesWidth * fullScale / 2 + sideStep;
    std::vector<Vec2> spots{wanted};
    std::size_t nearSpots = 0;
    for (int ring = 0; ring < reach; ++ring) {
        if (ring == nearRings) nearSpots = spots.size();
        for (int up = 0; up <= ring; ++up) {
            const int across = ring - up;
            for (const int side : {1, -1}) {
                spots.push_back(above + Vec2{side * across * aside, -up * upStep});
                if (across == 0) break;
            }
        }
    }
    for (const double down : {1.0, 2.0}) spots.push_back(above + Vec2{0, down * upStep});

    if (nearSpots == 0) nearSpots = spots.size();
    // Of the spots by its point that are clear of those, the first that also keeps off what the player reaches for:
    // the register, what makes what somebody waits for, what a hint points at and its arrow, the score bar and the
    // tray; or else the one that lies least on them, unless that is on the register. Further away, where it would
    // not be read as the point's, the first that is clear of those and of the register. What stands on its point or
    // just below it is what it tells of, and it rises from there, unless that is the register.
    using namespace clearView;
    std::vector<Sight> kept = neededOnScreen(level, registers | awaited);
    for (Sight& each : kept) each.box = level.localBoundsOf(each.box);
    std::vector<Sight> needed = kept;
    for (Sight each : neededOnScreen(level, hints | makers | scoreBar | tray)) {
        each.box = level.localBoundsOf(each.box);
        const Rect& box = each.box;
        const bool isItsOwn =
            box.x <= wanted.x && wanted.x <= box.right() && box.y <= wanted.y + belowPoint && wanted.y <= box.bottom();
        if (!isItsOwn) needed.push_back(each);
    }
    std::optional<Vec2> nearest, firstFar;
    double least = 0;
    // Where a crowd leaves no spot clear, the one that lies least on it and on the register.
    Vec2 leastCrowded = onScreen(above, rise);
    double crowding = std::numeric_limits<double>::infinity();
    for (std::size_t index = 0; index < spots.size(); ++index) {
        const Vec2 shown = onScreen(spots[index], rise);
        const Rect box = path(shown, rise);
        if (std::ranges::any_of(taken, [&](const Rect& other) { return box.overlaps(other); })) {
            // The register weighs far more than a face: a hand goes back to it, and the face is still read.
            double covered = registerWeight * hiddenBy(box, kept);
            for (const Rect& other : taken) covered += box.sharedArea(other);
            if (covered + 1 <= crowding) {
                crowding = covered;
                leastCrowded = shown;
            }
            continue;
        }
        if (index < nearSpots) {
            const double hidden = hiddenBy(box, needed);
            if (hidden <= 0) return shown;
            if (!nearest || hidden + 1 <= least) {
                nearest = shown;
                least = hidden;
            }
            continue;
        }
        // Further away it still keeps off the register and the free places that somebody waits for.
        if (nearest && hiddenBy(path(*nearest, rise), kept) <= 0) return *nearest;
        if (hiddenBy(box, kept) <= 0) return shown;
        if (!firstFar) firstFar = shown;
    }
    return nearest ? *nearest : firstFar.value_or(leastCrowded);
}

double Floater::waitForGroup() const {
    double wait = 0;
    for (const GameNode* sibling : parent()->children()) {
        const auto* other = dynamic_cast<const Floater*>(sibling);
        if (!other || other == this || other->name != name) continue;
        if (math::distance(other->position, position) < crowdedDistance) wait = std::max(wait, turnMs - other->age);
    }
    return wait;
}

void Floater::start(const Table& style) {
    const Value& score = look.has("score") ? look["score"] : look["bonusScore"];
    if (!score.isNumber() || score.number() <= 0) return;
    const auto sounds = fieldOf<std::vector<std::string>>(style, "sounds");
    if (!sounds.empty()) engine().sound().playSample(engine().decorationRandom.pick(sounds));
    jumpCoin(style["coinJump"]);
}

void Floater::jumpCoin(const Value& coinJump) {
    Sprite& coin = parent()->addSprite("coin:game", position, anchors::center);
    coin.moveBehind(*this);
    coin.animate({{.particle = Particle{coinJump["tailEffect"].string()}}});
    coin.animate({{.dx = 2 * coinLeap.x, .duration = 2 * coinMs}});
    coin.animate({{.dy = coinLeap.y - rise, .duration = coinMs, .ease = Ease::Out},
                  {.alpha = 0, .dy = -coinLeap.y, .duration = coinMs, .ease = Ease::In, .remove = true}});
}

}  // namespace cw
