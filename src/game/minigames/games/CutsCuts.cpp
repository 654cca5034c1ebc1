/*
 * Builds a limb with wounds from its descriptions and lets the player draw a shard out of each.
 * The shard is a child of its wound, so dragging is worked out in the wound's own turned space. A
 * touch sets held, moves shift that shard within its growing play, and the release clears held and
 * scores if the tip is clear. The same touch handlers drive the tutorial.
 */
#include "game/minigames/games/CutsCuts.h"

#include <algorithm>

#include "core/ClassInfo.h"
#include "core/Curves.h"
#include "game/minigames/CheckMarks.h"
#include "game/minigames/Minigame.h"

namespace cw {
namespace {

constexpr Vec2 limbPosition{-17, -4};
/// How far above its cut a shard's tip can be pulled.
constexpr double maxY = 500;
/// The sideways play gained for each unit that the tip is clear of the skin.
constexpr double freeSlope = 4;

constexpr Vec2 firstMessagePosition{648.82, 672.54};
constexpr Vec2 laterMessagePosition{265.67, 373.55};
constexpr Vec2 shoveArrowPosition{87.7, 437.14};
constexpr double shoveArrowRotation = 150 * pi / 180;
enum TutorialStep { Grab = 1, Pull, FreePlay, Closing };

}  // namespace

CutsCuts::CutDesc CutsCuts::CutDesc::fromTable(const Table& table) {
    const Table& shard = table["object"].table();
    return {.centre = makePoint(table),
            .rotation = fieldOf(table, "rotation", 0.0),
            .slope = fieldOf<double>(table, "slope"),
            .move = fieldOf<double>(table, "move"),
            .image = fieldOf<std::string>(table, "image", "cuts_cut"),
            .shardImage = fieldOf<std::string>(shard, "image"),
            .depth = fieldOf<double>(shard, "y"),
            .clipY = fieldOf(shard, "clipY", 0.0),
            .overlay = fieldOf(table, "overlay", Table())};
}

void CutsCuts::describe(ClassInfo<CutsCuts>& info) {
    info.field("limb", &CutsCuts::limb);
    info.field("cuts", &CutsCuts::cutDescs);
}

void CutsCuts::onShow() {
    minigame().setBackground("background");
    addSprite(imageOf("cuts_" + limb + "_" + minigame().skinTone()), limbPosition);
    for (const CutDesc& desc : cutDescs) builtCuts.push_back(buildCut(desc));
    minigame().goal = builtCuts.size();
}

CutsCuts::Cut CutsCuts::buildCut(const CutDesc& desc) {
    Sprite& wound = addSprite(imageOf(desc.image), desc.centre, anchors::center);
    wound.rotation = desc.rotation;
    Sprite& shard = wound.addSprite(imageOf(desc.shardImage), {0, desc.depth}, anchors::bottom);
    // The clip's lower edge is -999 + 999 + clipY, so with clipY -10 nothing of the shard below
    // -10 is drawn and it seems to stick in the skin.
    shard.clipRect = Rect{-999, -999, 9999, 999 + desc.clipY};
    wound.addSprite(imageOf(fieldOf<std::string>(desc.overlay, "image", "cuts_overlay")), makePoint(desc.overlay),
                    anchors::center);
    return {.shard = shard, .origin = shard.position, .clipY = desc.clipY, .move = desc.move, .slope = desc.slope};
}

void CutsCuts::onStart() {
    if (!isTutorialStep(Grab)) return;
    tell(1, -2, firstMessagePosition);
    placeArrow(1, *builtCuts.front().shard, {0, 20});
}

Vec2 CutsCuts::inCutSpace(const Cut& cut, Vec2 at) const {
    return cut.shard->parent()->toLocal(toGlobal(at));
}

void CutsCuts::onTouchBegin(Vec2 at) {
    // A finished cut is ruled out before its shard is looked at, because takeOut has the shard
    // removed. The touch must also lie above the skin line: the buried part cannot be grabbed.
    const auto hit = std::ranges::find_if(builtCuts, [&](const Cut& cut) {
        return !cut.done && cut.shard->isInside(toGlobal(at)) && inCutSpace(cut, at).y < cut.clipY;
    });
    if (hit == builtCuts.end()) return;
    if (isTutorialStep(Grab)) {
        // The lesson is about the first cut, which has the arrow. A touch on another leaves held
        // null, so its release counts as wrong.
        if (hit != builtCuts.begin()) return;
        showDirection();
    }
    // The pointer stays valid because builtCuts does not grow after onShow.
    held = &*hit;
    grip.hold(held->shard->position, inCutSpace(*held, at));
    playSample("remove_glass:sound");
}

void CutsCuts::onTouchMove(Vec2 at) {
    if (!held) return;
    const bool wasOut = held->isOut();
    if (wasOut) removeShoveArrow();

    const Vec2 wanted = grip.follow(inCutSpace(*held, at));
    const Vec2 origin = held->origin;
    const double y = math::clamp(wanted.y, -maxY, origin.y);
    // With move 2, slope 0.1, origin.y 40 and clipY 0, a tip at -11 gets 2 + 5.1 + 4 * 10 = 47.1
    // of play to either side.
    const double play = held->move + (origin.y - y) * held->slope + freeSlope * std::max(0.0, held->clipY - 1 - y);
    held->shard->position = {math::clamp(wanted.x, origin.x - play, origin.x + play), y};
    if (!wasOut && held->isOut()) playSample("deliver_scalpel:sound");
}

void CutsCuts::onTouchEnd(Vec2 at) {
    Cut* cut = std::exchange(held, nullptr);
    grip.release();
    if (!cut) return minigame().doWrongEffect();
    // A shard let go too early stays where it is, without a penalty, and can be taken up again.
    if (cut->isOut()) takeOut(*cut, at);
}

void CutsCuts::takeOut(Cut& cut, Vec2 at) {
    popCheckMark(*this, cut.shard->parent()->position);
    minigame().scoreEffect(at);
    cut.done = true;
    cut.shard->animate({{.alpha = 0, .duration = 200, .remove = true}});
    // The score goes up first, since advanceTutorial asks whether the game is finished.
    minigame().incMinigameScore();
    advanceTutorial();
}

void CutsCuts::showDirection() {
    removeArrow(1);
    tell(2, -1, firstMessagePosition);
    minigame().tutorialState = Pull;

    // The empty parent carries the rotation, so the arrow's swing along its own y runs in the
    // slanted direction.
    shoveArrow = addSprite({}, shoveArrowPosition);
    shoveArrow->rotation = shoveArrowRotation;
    shoveArrow->addSprite("hint_arrow:game", {}, anchors::bottom)
        .animate({{.wave = Wave{.y = 0, .amplitude = 100, .loops = endless}, .duration = 1000}});
}

void CutsCuts::removeShoveArrow() {
    if (shoveArrow) shoveArrow->remove();
}

void CutsCuts::advanceTutorial() {
    Minigame& container = minigame();
    if (isTutorialStep(Pull)) {
        removeShoveArrow();
        tell(3, 2, laterMessagePosition);
        container.tutorialState = FreePlay;
    }
    // Not an else: with a single cut, the step above and this one both happen in the same call.
    if (isTutorialStep(FreePlay) && container.finished()) {
        tellAndWait(4, 4, laterMessagePosition);
        container.tutorialState = Closing;
    }
}

}  // namespace cw
