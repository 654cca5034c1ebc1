#include "game/objects/Mouse.h"

#include "core/ClassInfo.h"
#include "engine/scenes/Scene.h"
#include "engine/tasks/TaskSystem.h"
#include "game/Game.h"
#include "game/Player.h"
#include "game/level/BaseLevel.h"
#include "game/level/GameLevel.h"
#include "game/shift/Shift.h"
#include "game/tasks/PlayAnimationTask.h"

namespace cw {
namespace {

constexpr double usualShowMs = 5000;
constexpr double moveFrameMs = 100;
constexpr double hitFrameMs = 200;
/// Once it has sunk out of sight, a press where it stood still catches it for this long: a person who saw it last as it
/// began to duck presses there a reaction (about 0.7 s) and the hand's travel later.
constexpr double sunkCatchMs = 1000;
/// A press this soon after it got away was meant for it.
constexpr double lateTapMs = 700;

}  // namespace

Mouse::HidingPlace Mouse::HidingPlace::fromTable(const Table& record) {
    return {makePoint(record), fieldOf(record, "floor", 0.0)};
}

void Mouse::describe(ClassInfo<Mouse>& info) {
    info.field("moveType", &Mouse::moveType);
    info.field("hitType", &Mouse::hitType);
    info.field("minShowDelay", &Mouse::minShowDelay);
    info.field("maxShowDelay", &Mouse::maxShowDelay);
    info.field("foundTextId", &Mouse::foundTextId);
    info.field("hidingPlaces", &Mouse::hidingPlaces);
}

void Mouse::init(const Table& desc) {
    setBase(fieldOf<std::string>(desc, "baseAnimation", "quillet"),
            fieldOf<std::string>(desc, "defaultSection", "game"));
    Object::init(desc);
    scoreWhenFound = fieldOf(desc, "scoreWhenFound", fieldOf<int>(engine().globals, "globalMouseScore"));
    readField(desc, "targetPos", position);
    shadowResource.clear();
    clickable = true;
    isInsidePriority = 99999;
    pickNewShowDelay();
    hideMouse();
}

void Mouse::pickNewShowDelay() {
    showDelay = engine().random(minShowDelay, maxShowDelay);
}

void Mouse::tick(double ms) {
    Object::tick(ms);
    if (sinceEscape && (*sinceEscape += ms) > lateTapMs) sinceEscape.reset();
    if (!level().isPlaying || level().isClockHeld()) return;
    if ((showDelay -= ms) <= 0 && !isOut) doShow();
}

void Mouse::doShow() {
    require(!isOut && !visible, "The mouse was already showing, the show delay is lower than the hide delay.");
    isOut = clickable = true;
    ++showTimes;
    pickNewShowDelay();
    if (!hidingPlaces.empty()) {
        const HidingPlace& place = engine().random.pick(hidingPlaces);
        position = place.position;
        floor = place.floor;
    }

    TaskSystem& tasks = level().taskSystem();
    tasks.queueCall(*this, [this] {
        visible = true;
        playSample("guineapig_pops_up:sound");
        // A burst of stars where it comes up, which catches the eye of whoever is looking elsewhere.
        animate({{.particle = Particle{.emitter = "peep", .position = localBounds().center()}}});
    });
    queueAnimation(moveType, moveFrameMs);
    tasks.queueCall(*this, [this] { showing = true; });
    tasks.queuePause(*this, calcValue("mouseShowTime", usualShowMs));
    tasks.queueCall(*this, [this] { escapedFrom = bounds(); });
    queueHiding(true);
}

std::vector<Rect> Mouse::hideoutsOnScreen() const {
    std::vector<Rect> hideouts;
    if (!parent()) return hideouts;
    for (const HidingPlace& place : hidingPlaces) {
        hideouts.push_back(parent()->screenBoundsOf(bounds().moved(place.position - position)));
    }
    if (hidingPlaces.empty()) hideouts.push_back(parent()->screenBoundsOf(bounds()));
    return hideouts;
}

void Mouse::noticeLateTap(Vec2 global) {
    if (!sinceEscape || visible || !parent() || !escapedFrom.contains(parent()->toLocal(global))) return;
    sinceEscape.reset();
    playSample("refuse:sound");
    level().createGenericFloater("MOUSE_GOT_AWAY", headPosition(), name);
}

void Mouse::queueAnimation(const std::string& animation, double ms, bool reversed) {
    auto& play = level().taskSystem().queue<PlayAnimationTask>(*this);
    play.animation = animation;
    play.options = {.cycles = 1, .frameTime = ms, .whenFinished = WhenFinished::Stay, .reversed = reversed};
    play.wait = true;
}

void Mouse::queueHiding(bool escapes) {
    TaskSystem& tasks = level().taskSystem();
    tasks.queueCall(*this, [this] {
        showing = false;
        ducking = true;
    });
    queueAnimation(moveType, moveFrameMs, true);
    if (escapes) {
        tasks.queueCall(*this, [this] { sunk = true; });
        tasks.queuePause(*this, sunkCatchMs);
    }
    tasks.queueCall(*this, [this] { hideMouse(); });
}

void Mouse::hideMouse() {
    // Caught, it is no longer clickable; otherwise it got away from where it showed.
    if (isOut && clickable) sinceEscape = 0;
    isOut = showing = ducking = sunk = visible = false;
    if (showTimes == 1) level().hooks.onMouseHidden();
}

bool Mouse::onClick() {
    if (!visible || !clickable) return true;
    // Caught just after it sank, it comes up again to show that it was.
    clickable = showing = sunk = false;
    level().taskSystem().cancelAllTasksFor(*this);
    queueAnimation(hitType, hitFrameMs);
    queueHiding(false);
    playSample("guineapig_hit:sound");
    reward();
    return true;
}

bool Mouse::paintsAt(Vec2 local) const {
    // A tap that comes as it ducks, or just after it has sunk, is aimed where it was seen, and still catches it there.
    return (ducking && clickable && localBounds().contains(local)) || (!sunk && Object::paintsAt(local));
}

void Mouse::draw(Canvas& canvas) const {
    if (!sunk) Object::draw(canvas);
}

bool Mouse::wantsPointer(Vec2 global) const {
    return Object::wantsPointer(global) && scene() && scene()->pictureAt(global, this) == this;
}

void Mouse::reward() {
    game().hints.successfulSequence("mouse");
    BaseLevel& room = level();
    Table floater{{"textId", foundTextId}, {"x", headPosition().x}, {"y", headPosition().y}};
    if (scoreWhenFound > 0) {
        floater.set("bonusScore", scoreWhenFound);
        floater.set("bonus", Table{{"textId", "MOUSE_FOUND_FMT"}});
    }
    room.createFloater(floater);
    if (!room.hooks.onMouseFound(*this)) game().player().foundMouse(room.id().name);
    if (auto* shiftLevel = dynamic_cast<GameLevel*>(&room)) shiftLevel->shift().countGuineaPig(scoreWhenFound);
    room.hooks.ZQ_mouseScore(room, scoreWhenFound);
}

}  // namespace cw
