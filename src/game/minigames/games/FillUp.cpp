/*
 * Runs a carousel of bottles in which the front one fills until a touch or an overflow ends it.
 * The phase guards that cycle: onTick fills only while it is Open, a stop or overflow makes it
 * Done, and a failed bottle is Reinitializing until its animation opens it again. A stop in the
 * zone scores and turns the disc to the next bottle. Positions follow from the disc's rotation on
 * each tick, so turning the disc moves them all. Some tutorial steps hold the filling or leave the
 * next move to onResidentClick.
 */
#include "game/minigames/games/FillUp.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "core/ClassInfo.h"
#include "core/Curves.h"
#include "engine/Engine.h"
#include "game/minigames/Minigame.h"

namespace cw {
namespace {

constexpr Vec2 discCentre{787.88, 781.45};
constexpr double discSquash = 0.37;
constexpr Vec2 carouselRadius{240, 90};
/// From the corner of the background.
constexpr Vec2 tapOffset{765, 0};
constexpr Vec2 exitPoint{100, 2000};
constexpr Vec2 returnPoint{1500, 2000};

constexpr double dripIntervalMs = 180;
constexpr double turnMs = 300;
constexpr double fillSoundDelayMs = 750;
constexpr double nextBottleDelayMs = 600;
constexpr double overflowMs = 400;
constexpr double swapMs = 400;
constexpr double blinkFadeMs = 75;
constexpr int blinkCount = 3;

constexpr Vec2 messagePosition{1285.65, 280.29};
// During OwnTry, messages 4, 5 and 6 tell of a stop too low, a stop too high and an overflow;
// message 7 goes with Closing.
enum TutorialStep { Introduction = 1, Watch, FirstStop, OwnTry, Closing = 7 };
/// The tutorial holds the level this far down the zone.
constexpr double heldDepth = 0.8;

}  // namespace

FillUp::Fill FillUp::Fill::fromTable(const Table& table) {
    // The table may give one number or a list; a plain 2 becomes a list with only 2 in it.
    return {.duration = fieldOf<Range>(table, "duration"),
            .bottle = table["bottle"].isTable() ? fieldOf<std::vector<int>>(table, "bottle")
                                                : std::vector{fieldOf<int>(table, "bottle")},
            .y = fieldOf<Range>(table, "y"),
            .zones = fieldOf<Range>(table, "zones")};
}

void FillUp::describe(ClassInfo<FillUp>& info) {
    info.field("discSlots", &FillUp::discSlots);
    info.field("zoneColor", &FillUp::zoneColor);
    info.field("zoneAboveColor", &FillUp::zoneAboveColor);
    info.field("zoneBelowColor", &FillUp::zoneBelowColor);
    info.field("zoneOffset", &FillUp::zoneOffset);
    info.field("acceptedDeviation", &FillUp::acceptedDeviation);
    info.field("info", &FillUp::profiles);
    info.field("fills", &FillUp::fills);
}

// Smaller y is higher. With a zone from -300 to -200, offset 10 and deviation 5, a surface at -290
// measures -300 and is inside, while one at -296 measures -306 and is too high.
FillUp::Level FillUp::level() const {
    const FillBottle& bottle = activeBottle();
    const double measured = bottle.surface().position.y - zoneOffset;
    if (measured < bottle.zoneTop() - acceptedDeviation) return Level::TooHigh;
    return measured > bottle.zoneBottom() + acceptedDeviation ? Level::TooLow : Level::Inside;
}

bool FillUp::canStop() const {
    return phase == Phase::Open && !isTutorialStep(Introduction) && !isTutorialStep(Watch);
}

void FillUp::onShow() {
    require(!fills.empty(), "There are no bottles to fill");
    minigame().setBackground("fillup_background");
    Sprite& pedestal = addSprite({}, discCentre);
    // The squash is on the parent, so the disc turns within a flat ellipse that itself stands
    // still.
    pedestal.scale.y = discSquash;
    disc = pedestal.addSprite("fillup_disc:minigames", {}, anchors::center);
    disc->rotation = slotAngle();

    // In a layer of their own, the bottles can be reordered by sortBottles without touching the
    // disc or the tap.
    bottleLayer = add<GameNode>();
    for (const Fill& fill : fills) addBottle(fill);
    sortedBottles.resize(bottles.size());
    std::iota(sortedBottles.begin(), sortedBottles.end(), 0);
    addSprite("fillup_kraan:minigames", backgroundOrigin() + tapOffset);

    minigame().goal = bottles.size();
    openBottle(fillSoundDelayMs);
    for (int i = 0; i < std::ssize(bottles); ++i) placeOnDisc(i);
    sortBottles();
}

void FillUp::addBottle(const Fill& fill) {
    Random& random = engine().random;
    const int kind = random.pick(fill.bottle);
    require(kind >= 1 && kind <= std::ssize(profiles), "There is no bottle " + std::to_string(kind));
    // Kinds count from 1 and the profiles from 0.
    auto& bottle = bottleLayer->add<FillBottle>({}, kind, profiles[kind - 1], random(fill.duration));
    const double zoneY = random(fill.y);
    bottle.addZone(zoneY, static_cast<int>(random(fill.zones)));
    bottle.zone().color = zoneBelowColor;
    bottles.emplace_back(bottle);
}

void FillUp::onStart() {
    if (isTutorialStep(Introduction)) tellAndWait(1, -1, messagePosition);
}

void FillUp::nextBottle() {
    // After the last bottle the disc stays where it is.
    if (bottleIdx + 1 == std::ssize(bottles)) return;
    ++bottleIdx;
    playSample("fill_up_rotate_sound:sound");
    // The next bottle is opened while the disc still turns, so this flag, and not the phase, keeps
    // onTick from filling it on the way.
    isTurning = true;
    disc->animate(
        {{.rotation = (bottleIdx + 1) * slotAngle(), .duration = turnMs, .ease = Ease::InOver, .call = [this] {
              isTurning = false;
          }}});
    openBottle(turnMs + fillSoundDelayMs);
}

void FillUp::openBottle(double soundDelayMs) {
    phase = Phase::Open;
    active().empty();
    after(soundDelayMs, [this] { playSample("fill_up_fill_up_sound:sound"); });
}

void FillUp::onTick(double ms) {
    for (int i = 0; i < std::ssize(bottles); ++i) {
        // A bottle being thrown out is moved by its own animation, which placing it on the disc
        // would undo.
        if (i != bottleIdx || phase != Phase::Reinitializing) placeOnDisc(i);
    }
    sortBottles();
    if (!hasStarted() || isTurning || phase != Phase::Open) return;
    if (isTutorialStep(Introduction) || isTutorialStep(FirstStop)) return;
    drip(ms);
    active().fill(ms);
    followLevel();
    // Comes after followLevel, so in one long frame the tutorial can reach FirstStop and the
    // bottle still overflow; reinitailizeBottle provides for that.
    if (active().progress() >= 1) overflow();
}

void FillUp::placeOnDisc(int index) {
    FillBottle& bottle = *bottles[index];
    // An angle of pi is the front. With three slots, the active bottle is 1.5 slots round, which
    // is pi, and so stands exactly at FillBottle::frontPlace.
    const double angle = (index + 2.5) * slotAngle() - disc->rotation;
    // Bottles a full turn apart share a place, so only one turn's worth is shown. With three
    // slots, bottle 3 starts 4.5 slots round, behind bottle 0's place, and is hidden. The
    // exceptions for the first and last discSlots bottles keep the disc full at both ends of the
    // game.
    bottle.visible = (angle > 0 || index >= std::ssize(bottles) - discSlots) && (angle < 2 * pi || index < discSlots);

    const double nearness = (1 - std::cos(angle)) / 2;
    const double light = math::lerp(nearness, 0.6, 1);
    bottle.position = discCentre + Vec2{-carouselRadius.x * std::sin(angle), 2 * carouselRadius.y * nearness};
    bottle.setScale(math::lerp(nearness, 0.8, 1));
    bottle.color = {light, light, light};
    // The zone fades in only once nearness passes a third, so bottles at the back do not show
    // theirs.
    bottle.zone().alpha = std::max(0.0, math::lerp(nearness, -0.5, 1));
}

void FillUp::sortBottles() {
    // The larger a bottle, the nearer it is.
    std::ranges::sort(sortedBottles, {}, [this](int i) { return std::pair(bottles[i]->scale.x, i); });
    for (const int i : sortedBottles) bottles[i]->bringToFront();
}

void FillUp::drip(double ms) {
    dripTimer -= ms;
    if (dripTimer > 0) return;
    // Adding to the timer keeps the remainder: at 10, a tick of 16 leaves -6 and the next drop is
    // due in 174 ms.
    dripTimer += dripIntervalMs;
    active().addDrop();
}

void FillUp::followLevel() {
    FillBottle& bottle = active();
    const Level now = level();
    bottle.zone().color = now == Level::Inside ? zoneColor : now == Level::TooHigh ? zoneAboveColor : zoneBelowColor;

    // In a zone from -300 to -200 this is -220. Once the level rises past it, FirstStop makes
    // onTick hold the filling until the player touches.
    const double heldLevel = math::lerp(heldDepth, bottle.zoneTop(), bottle.zoneBottom());
    if (!isTutorialStep(Watch) || bottle.surface().position.y - zoneOffset >= heldLevel) return;
    tell(2, -1, messagePosition);
    minigame().tutorialState = FirstStop;
}

void FillUp::overflow() {
    // Progress stays at 1, so without the change of phase the next tick would overflow again.
    phase = Phase::Done;
    active().overflow(overflowMs);
    if (isTutorialStep(OwnTry)) return tellAndWait(6, -1, messagePosition);
    minigame().doWrongEffect();
    after(overflowMs, [this] { reinitailizeBottle(); });
}

void FillUp::onTouchBegin(Vec2) {
    if (!canStop()) return;
    phase = Phase::Done;
    if (level() == Level::Inside) return acceptBottle();
    // The bottle waits as it is until the message is answered; onResidentClick then rejects it.
    if (isTutorialStep(OwnTry)) return tellAndWait(level() == Level::TooLow ? 4 : 5, -1, messagePosition);
    rejectBottle();
}

void FillUp::acceptBottle() {
    // After the first stop the resident's message must be answered before the disc turns, so
    // nextBottle is left to onResidentClick. Otherwise it follows by itself after a delay.
    if (isTutorialStep(FirstStop)) {
        tellAndWait(3, -4, messagePosition);
    } else {
        after(nextBottleDelayMs, [this] { nextBottle(); });
    }
    if (isTutorialStep(OwnTry)) {
        tellAndWait(7, -4, messagePosition);
        minigame().tutorialState = Closing;
    }
    minigame().incMinigameScore();
    minigame().scoreEffect(active().surface(), 3);
    active().close();
}

void FillUp::rejectBottle() {
    minigame().doWrongEffect();
    reinitailizeBottle();
}

void FillUp::reinitailizeBottle() {
    // From here until openBottle, onTick leaves the bottle's position alone and touches are
    // ignored.
    phase = Phase::Reinitializing;
    // A long frame can carry the level past the zone, and nothing fills while the first stop is awaited.
    if (isTutorialStep(FirstStop)) {
        minigame().removeResidentMessage();
        minigame().tutorialState = Watch;
    }
    FillBottle& bottle = active();
    bottle.stopDrops();
    const BlinkTiming timing{.fade = blinkFadeMs, .loops = blinkCount};
    bottle.zone().animate({{.blinkColor = BlinkColor{zoneColor, Color::hex(0xFFFF0000), timing}}});

    // Runs when the bottle has reached exitPoint, so that it is emptied and moved to the other
    // side between leaving and returning.
    const auto swapForEmpty = [this] {
        active().empty();
        active().position = returnPoint;
        active().zone().color = zoneBelowColor;
    };
    // The first delay is 3 * 2 * 75 = 450 ms, the time the zone needs to blink.
    bottle.animate({{.delay = blinkCount * 2 * blinkFadeMs, .call = [this] { active().hideOverflow(); }},
                    {.position = exitPoint, .duration = swapMs, .ease = Ease::In, .call = swapForEmpty},
                    {.position = FillBottle::frontPlace, .duration = swapMs, .ease = Ease::Out},
                    {.call = [this] { openBottle(fillSoundDelayMs); }}});
}

void FillUp::onResidentClick() {
    if (isTutorialStep(Introduction)) {
        minigame().setExpression(-3);
        minigame().tutorialState = Watch;
    } else if (isTutorialStep(FirstStop)) {
        minigame().hideResidentDialog();
        nextBottle();
        minigame().tutorialState = OwnTry;
    } else if (isTutorialStep(OwnTry)) {
        minigame().hideResidentDialog();
        rejectBottle();
    } else {
        minigame().onTutorialFinished();
    }
}

}  // namespace cw
