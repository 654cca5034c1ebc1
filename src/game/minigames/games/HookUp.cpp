/*
 * Lets the player drag plugs on cables to the slots with the same design, each connection starting
 * a sweeping trace. onShow deals designs to plugs and decoy slots and shuffles the slots over a
 * grid. A touch picks the nearest loose plug as held, moves go through moveHeldPlug, and the
 * release connects it or counts as wrong. Whenever a plug moves or changes state, updatePlugs must
 * run to renew the drawing order, cables, sockets and sizes. The tutorial hangs on taking and
 * releasing.
 */
#include "game/minigames/games/HookUp.h"

#include <algorithm>
#include <numeric>

#include "core/ClassInfo.h"
#include "core/Curves.h"
#include "engine/Engine.h"
#include "game/minigames/Minigame.h"

namespace cw {
namespace {

constexpr Rect plugColumn{150, 200, 0, 600};
constexpr Rect slotGrid{441, 250, 613, 573};
constexpr Rect graphColumn{1234, 8, 0, 596};
constexpr Rect plugClip{0, 0, 1590, 1024};
constexpr int graphPictures = 4;
constexpr double sweepMs = 2000;

/// Each cable runs from a socket of its own in the panel's left edge, level with where its plug waits.
constexpr double socketX = 30;
/// The cable's anchor, from its picture's top right corner.
constexpr Vec2 cableInset{-18, 20};
/// So much of the cable runs on into its socket, under the socket's face.
constexpr double cableTuck = 8;
/// The plug's head as drawn, and the least gap between two heads in the column. A full column draws its waiting plugs
/// smaller, so that they stand apart; a plug in the hand or in its slot is full size.
constexpr double headDiameter = 136;
constexpr double columnGap = 18;

constexpr Vec2 besideSlotsPosition{1387.93, 473.34};
// The order matters: canTake compares the state with TakePlug.
enum TutorialStep { Introduction = 1, TakePlug, FindSlot, FreePlay, Closing };

/// Where one of `count` things stands when they are spread from 0 to 1.
double spread(int index, int count) {
    // One thing alone stands in the middle, which also avoids dividing by zero. Of four, index 1
    // stands at a third.
    return count == 1 ? 0.5 : index / (count - 1.0);
}

/// The smallest is drawn in front: loose plugs before connected ones, and then from right to left.
double getSortPriority(const HookUp::Plug& plug) {
    // Larger than any coordinate in play, so the plugged state outweighs x, and x outweighs y. A
    // loose plug at (150, 200) gets -16,600,200, while connected ones stay above zero.
    constexpr double span = 4000;
    const Vec2 at = plug.node->position;
    return (plug.plugged ? 1 : -1) * (span * span + at.y) - span * at.x;
}

void aimCable(Sprite& cable, Vec2 plugPosition, Vec2 socket) {
    const Vec2 run = plugPosition - socket;
    // Without rotation the cable hangs straight down from the plug, which suits a socket right
    // below it. A plug to the right of its socket gives a quarter turn, so that the cable points
    // left.
    cable.rotation = std::atan2(run.x, -run.y);
    // Only the part of the picture below the anchor spans the run. With a picture 276 high and a
    // run of 120, the scale is (120 + 8) / (276 - 20) = 0.5.
    cable.scale.y = (std::sqrt(dot(run, run)) + cableTuck) / (cable.size().y - cableInset.y);
}

}  // namespace

void HookUp::describe(ClassInfo<HookUp>& info) {
    info.field("maxPlugDistance", &HookUp::maxPlugDistance);
    info.field("acceptedSlotDistance", &HookUp::acceptedSlotDistance);
    info.field("plugVariations", &HookUp::plugVariations);
    info.field("colors", &HookUp::traceColors);
    info.field("cols", &HookUp::cols);
    info.field("rows", &HookUp::rows);
    info.field("numPlugs", &HookUp::numPlugs);
    info.field("numDecoys", &HookUp::numDecoys);
    info.field("decoyVariations", &HookUp::decoyVariations);
}

void HookUp::onShow() {
    minigame().setBackground("hookup_background");
    Random& random = engine().random;
    std::vector<int> designs(plugVariations);
    std::iota(designs.begin(), designs.end(), 1);
    random.shuffle(designs);
    const int plugCount = static_cast<int>(random(numPlugs));
    const int decoyCount = static_cast<int>(random(numDecoys));
    // Plugs take designs from the end of the shuffled list and decoys from its start, so this
    // limit keeps them apart. With 8 designs and 5 plugs, at most 3 are left for decoys, and no
    // decoy can look like a right slot.
    const int decoyDesigns = std::min(decoyVariations, plugVariations - plugCount);
    require(plugCount <= plugVariations && (decoyCount == 0 || decoyDesigns > 0), "There are too few plug designs");
    require(plugCount + decoyCount <= cols * rows, "There are too few slots");

    std::vector<Sprite*> slots;
    for (int i = 0; i < plugCount; ++i) {
        allPlugs.push_back(buildPlug(designs[plugVariations - 1 - i], i, plugCount));
        slots.push_back(allPlugs.back().slot.get());
    }
    // Decoys may share a design: with 2 decoy designs, the third decoy repeats the first.
    for (int i = 0; i < decoyCount; ++i) slots.push_back(&addSlot(designs[i % decoyDesigns]));
    while (std::ssize(slots) < cols * rows) {
        slots.push_back(&addSprite(imageOf("hookup_slot_closed"), {}, anchors::center));
    }
    // The slots get their places only here, and what is left of the grid has been filled with
    // closed ones, so that each cell has a slot.
    layOutSlots(std::move(slots));
    updatePlugs();
    minigame().goal = plugCount;
}

HookUp::Plug HookUp::buildPlug(int design, int index, int count) {
    Plug plug{.id = design};
    plug.node = addSprite({}, {plugColumn.x, plugColumn.y + plugColumn.height * spread(index, count)});
    plug.node->clipRect = plugClip;
    plug.head = plug.node->addSprite(imageOf("hookup_plug"), {}, anchors::center);
    plug.cover = plug.node->addSprite(imageOf("hookup_plug" + std::to_string(design)), {}, anchors::center);
    plug.cable = plug.node->addSprite(imageOf("hookup_tube"), {}, Anchor{anchors::topRight.fraction, cableInset});
    // However short it is squeezed, the cable must not cover the design; its socket lies over its far end.
    plug.cable->layer = -1;
    plug.socketAt = {socketX, plug.node->position.y};
    plug.socket = plug.node->addSprite(imageOf("hookup_socket"), {}, anchors::center);
    plug.socket->layer = -1;
    plug.slot = addSlot(design);
    keepInView(*plug.head);

    const auto addGraph = [&]() -> Sprite& {
        const Vec2 at{graphColumn.x, graphColumn.y + graphColumn.height * (index + 0.5) / count};
        Sprite& graph =
            addSprite(imageOf("hookup_line" + std::to_string(index % graphPictures + 1)), at, anchors::left);
        graph.blend = Blend::Additive;
        // Designs count from 1, so traceColors needs an entry for each design that can be drawn.
        graph.color = traceColors.at(design - 1);
        return graph;
    };
    // Two copies of the trace lie on each other: this one is uncovered by the sweep, the other
    // flashes whole when the sweep starts again.
    plug.graph = addGraph();
    plug.graph->visible = false;
    plug.graphFlash = addGraph();
    plug.graphFlash->alpha = 0;
    return plug;
}

Sprite& HookUp::addSlot(int design) {
    Sprite& slot = addSprite(imageOf("hookup_slot_open"), {}, anchors::center);
    slot.addSprite(imageOf("hookup_slot" + std::to_string(design)), {}, anchors::center);
    keepInView(slot);
    return slot;
}

void HookUp::layOutSlots(std::vector<Sprite*> slots) {
    engine().random.shuffle(slots);
    for (int i = 0; i < std::ssize(slots); ++i) {
        // With 3 columns, slot 4 falls in column 1 of row 1, at x 441 + 613 * 0.5 = 747.5.
        slots[i]->position = {slotGrid.x + slotGrid.width * spread(i % cols, cols),
                              slotGrid.y + slotGrid.height * spread(i / cols, rows)};
    }
}

std::vector<HookUp::Plug*> HookUp::sortedPlugs() {
    std::vector<Plug*> sorted;
    for (Plug& plug : allPlugs) sorted.push_back(&plug);
    // Sorted from large to small, so that the plug to be drawn in front comes last and updatePlugs
    // brings it forward last.
    std::ranges::stable_sort(sorted, std::greater(), [](const Plug* plug) { return getSortPriority(*plug); });
    return sorted;
}

void HookUp::updatePlugs() {
    const double pitch = allPlugs.size() > 1 ? plugColumn.height / static_cast<double>(allPlugs.size() - 1) : 0;
    // Six plugs stand 120 apart, which gives (120 - 18) / 136 = 0.75; with four the gap is wide
    // enough for full size.
    const double waiting = pitch > 0 ? std::min(1.0, (pitch - columnGap) / headDiameter) : 1;
    for (Plug* plug : sortedPlugs()) {
        plug->node->bringToFront();
        aimCable(*plug->cable, plug->node->position, plug->socketAt);
        // The socket is a child of the moving node, so the node's position is taken off again to
        // keep it still on the panel.
        plug->socket->position = plug->socketAt - plug->node->position;
        const double look = plug->plugged || plug == held ? 1 : waiting;
        plug->head->setScale(look);
        plug->cover->setScale(look);
    }
}

bool HookUp::canTake(const Plug& plug) const {
    if (plug.plugged) return false;
    // Until the tutorial is past TakePlug, only the first plug can be taken, the one pointAtPlug
    // marks with an arrow.
    return !minigame().tutorialActive || minigame().tutorialState > TakePlug || &plug == &allPlugs.front();
}

bool HookUp::isAtSlot(const Plug& plug) const {
    // Only the plug's own slot is measured, so a decoy or another plug's slot never accepts it.
    return math::distance(plug.node->position, plug.slot->position) <= acceptedSlotDistance;
}

void HookUp::onTouchBegin(Vec2 at) {
    held = nullptr;
    double nearest = maxPlugDistance;
    for (Plug* plug : sortedPlugs()) {
        const double distance = math::distance(at, plug->node->position);
        if (!canTake(*plug) || distance >= nearest) continue;
        held = plug;
        nearest = distance;
    }
    if (!held) return;
    playSample("food_to_tray:sound");
    // Relies on held being set, as the second arrow goes to the held plug's slot.
    tutorialOnTake();
    moveHeldPlug(at);
}

void HookUp::onTouchMove(Vec2 at) {
    if (held) moveHeldPlug(at);
}

void HookUp::moveHeldPlug(Vec2 to) {
    held->node->position = {math::clamp(to.x, 0, size().x), math::clamp(to.y, 0, size().y)};
    const bool snaps = isAtSlot(*held);
    // The snap lasts only while the touch is near: the next move starts from the touch again, so
    // the plug can still be pulled out before it is let go.
    if (snaps) held->node->position = held->slot->position;
    held->head->visible = !snaps;
    updatePlugs();
}

void HookUp::onTouchEnd(Vec2) {
    // Cleared first, so that updatePlugs below draws a plug that missed at its waiting size. Such
    // a plug stays where it was dropped and can be taken again.
    Plug* plug = std::exchange(held, nullptr);
    if (!plug) return;
    isAtSlot(*plug) ? connect(*plug) : minigame().doWrongEffect();
    tutorialOnRelease(plug->plugged);
    updatePlugs();
}

void HookUp::connect(Plug& plug) {
    plug.plugged = true;
    minigame().scoreEffect(plug.node->position, 2);
    plug.graph->visible = true;
    // Sets the clip at once; otherwise the whole trace could be seen until the next tick.
    sweep(plug, 0);
    playSample("make_pill_fill_up:sound");
    minigame().incMinigameScore();
}

void HookUp::onTick(double ms) {
    for (Plug& plug : allPlugs) {
        if (plug.plugged) sweep(plug, ms);
    }
}

void HookUp::sweep(Plug& plug, double ms) {
    plug.clipTimer += ms;
    if (plug.clipTimer >= sweepMs) {
        // Keeps what ran over: 1990 plus a tick of 16 becomes 6, and the trace starts again almost
        // empty.
        plug.clipTimer = math::mod(plug.clipTimer, sweepMs);
        plug.graphFlash->alpha = 1;
        plug.graphFlash->animate({{.alpha = 0, .duration = 300}});
    }
    Rect swept = plug.graph->bounds();
    swept.width *= plug.clipTimer / sweepMs;
    plug.graph->clipRect = swept;
}

void HookUp::say(int number, int expression, Vec2 at, bool needsAnswer) {
    // Unlike the arrows' ids, the text keys are spelled with a small u.
    minigame().showResidentMessage("Hookup_tutorial" + std::to_string(number), expression,
                                   needsAnswer ? Minigame::Answer::Ok : Minigame::Answer::None, at);
}

void HookUp::onStart() {
    if (isTutorialStep(Introduction)) say(1, -1, {1047.76, 315.78}, true);
}

void HookUp::onResidentClick() {
    // Only the messages of these two steps ask for an answer; the others give way to what the
    // player does with the plugs.
    if (isTutorialStep(Introduction)) {
        pointAtPlug(2, -2, {446.19, 201.2});
    } else if (isTutorialStep(Closing)) {
        minigame().onTutorialFinished();
    }
}

void HookUp::pointAtPlug(int messageNumber, int expression, Vec2 at) {
    minigame().tutorialState = TakePlug;
    say(messageNumber, expression, at);
    placeArrow(1, *allPlugs.front().node);
}

void HookUp::tutorialOnTake() {
    if (isTutorialStep(FreePlay)) minigame().hideResidentDialog();
    if (!isTutorialStep(TakePlug)) return;
    minigame().tutorialState = FindSlot;
    say(3, -1, besideSlotsPosition);
    removeArrow(1);
    placeArrow(2, *held->slot, {0, 30});
}

void HookUp::tutorialOnRelease(bool hasConnected) {
    if (isTutorialStep(FindSlot)) {
        removeArrow(2);
        // A miss goes back to TakePlug, with the arrow on the first plug again, until it is
        // connected.
        if (!hasConnected) return pointAtPlug(4, -3, besideSlotsPosition);
        minigame().tutorialState = FreePlay;
        say(5, -2, {449.77, 467.96});
    }
    // Checked in the same call, so a game with a single plug goes straight on to the closing
    // message. The score has already been counted by connect.
    if (isTutorialStep(FreePlay) && minigame().finished()) {
        minigame().tutorialState = Closing;
        say(6, 4, {183.01, 460.8}, true);
    }
}

}  // namespace cw
