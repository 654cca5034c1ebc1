/*
 * Lets taps loosen bubbles in a syringe, group by group, until the taps of all groups are used up.
 * The score counts taps rather than bubbles, and the goal is the sum of the groups' taps. A touch
 * is turned into syringe coordinates and handed to each group with taps left; a shared Tap gathers
 * what happened, for the sounds and the tutorial. Loosened bubbles rise in onTick, slide along the
 * barrel's top edge to the needle and vanish, while in the boss battle they burst at once.
 */
#include "game/minigames/games/BubbleTap.h"

#include <algorithm>

#include "core/ClassInfo.h"
#include "core/Curves.h"
#include "engine/Engine.h"
#include "game/minigames/Minigame.h"

namespace cw {
namespace {

// The syringe, in its own units.
/// The barrel's inside begins right of the glare down its left side, under which a bubble would hardly show.
constexpr double barrelLeft = 181;
constexpr double barrelRight = 476;
constexpr Vec2 needle{315, 176};
// Sorted by x, with far outer points so that any x a bubble can have falls between two of them.
// The peak at 315 lies one unit above the needle's height, so a bubble that has slid there is sure
// to vanish.
constexpr Vec2 topEdge[] = {{-9999, 284.79}, {165, 284.79}, {201, 258.24}, {263, 231.57}, {314, 176},    {315, 175},
                            {316, 176},      {370, 240.46}, {423, 258.24}, {459, 284.91}, {9999, 284.91}};
constexpr Vec2 fluidPosition{144, 253};
constexpr Vec2 frontPosition{129, 149};

constexpr double riseUnitsPerMs = 0.35;
constexpr double slideUnitsPerMs = 0.25;
constexpr double bossHitRadius = 40;
constexpr double requiredRadiusFactor = 3;
constexpr int burstPieces = 10;
constexpr Range unevenness{0.88, 1.12};

constexpr Vec2 messagePosition{350.53, 497.15};
/// The arrow points at a bubble from just above it, since its tip on the bubble would hide what it points at.
constexpr Vec2 arrowOffset{0, -45};
enum TutorialStep { FirstTap = 1, TapLargest, TapSmallest, FreePlay, Closing };

/// The height of the barrel's inner top edge.
double findMaxY(double x) {
    // The search leaves out the first and last points, so there is always a left neighbour, and
    // the last point serves when nothing is found. For x = 183, halfway between 165 and 201, the
    // height is 271.515.
    const Vec2* right =
        std::find_if(std::begin(topEdge) + 1, std::end(topEdge) - 1, [x](Vec2 point) { return point.x >= x; });
    const Vec2* left = right - 1;
    return math::lerp(math::inv_lerp(x, left->x, right->x), left->y, right->y);
}

}  // namespace

BubbleTap::GroupDesc BubbleTap::GroupDesc::fromTable(const Table& table) {
    return {.centre = makePoint(table),
            .scale = fieldOf(table, "scale", 1.0),
            .num = fieldOf(table, "num", 1),
            .taps = fieldOf(table, "taps", 1),
            .distance = fieldOf<std::optional<double>>(table, "distance"),
            .deviation = fieldOf<std::optional<double>>(table, "deviation")};
}

void BubbleTap::describe(ClassInfo<BubbleTap>& info) {
    info.field("missTaps", &BubbleTap::missTaps);
    info.field("hitTaps", &BubbleTap::hitTaps);
    info.field("hitRadius", &BubbleTap::hitRadius);
    info.field("syringeDesc", &BubbleTap::syringeDesc);
    info.field("background", &BubbleTap::background);
    info.field("bubbleImages", &BubbleTap::bubbleImages);
    info.field("positions", &BubbleTap::positions);
    info.field("distance", &BubbleTap::distance);
    info.field("deviation", &BubbleTap::deviation);
}

double BubbleTap::tapRadius() const {
    // While the tutorial waits for a certain bubble the radius is three times as wide, so a radius
    // of 30 becomes 90.
    return (boss ? bossHitRadius : hitRadius) * (required ? requiredRadiusFactor : 1);
}

void BubbleTap::onShow() {
    minigame().setBackground(background);
    restPoint = makePoint(syringeDesc);
    syringe = addSprite(imageOf(syringeDesc["image"].string()), restPoint);
    syringe->clipRect = pictureArea();
    // The order of adding matters: fluid, then bubbles, then the front picture, so that the
    // bubbles show between the two. The boss has no fluid, and its handle stays empty.
    if (!boss) addFluid();

    minigame().goal = 0;
    for (const GroupDesc& desc : positions) {
        bubbleGroups.push_back(buildGroup(desc));
        minigame().goal += desc.taps;
    }
    if (!boss) syringe->addSprite("bubbles_front:minigames", frontPosition);
}

void BubbleTap::addFluid() {
    const Value color = minigame().treatment ? (*minigame().treatment)["color"] : "1";
    require(color.isString(), "This minigame does not have a color set.");
    fluid = syringe->addSprite(imageOf("bubbles_" + color.string()), fluidPosition);
}

BubbleTap::Group BubbleTap::buildGroup(const GroupDesc& desc) {
    Random& random = engine().random;
    // The group's own value goes first, then the game's, then one derived from the scale: a scale
    // of 0.8 with nothing else set gives a ring of 80 and a scatter of 12.
    const double ringRadius = desc.distance.value_or(distance.value_or(100 * desc.scale));
    const double scatter = desc.deviation.value_or(deviation.value_or(0.15 * ringRadius));

    Group group{desc.taps, desc.taps};
    for (int i = 1; i <= desc.num; ++i) {
        const double angle = 2 * pi * i / desc.num;
        Vec2 place = desc.centre;
        // The first bubble stays at the centre and the rest stand around it. With five bubbles
        // these are at 144, 216, 288 and 360 degrees, so the place at 72 stays empty.
        if (i > 1) place += Vec2{std::sin(angle), std::cos(angle)} * ringRadius * random(unevenness);
        place += {random(-scatter, scatter), random(-scatter, scatter)};

        Sprite& sprite = syringe->addSprite(imageOf(random.pick(bubbleImages)), place, anchors::center);
        sprite.setScale(desc.scale * random(unevenness));
        const double radius = sprite.scale.x * sprite.size().x / 2;
        // Keeps the whole bubble between the walls, not just its centre: with radius 20 the centre
        // stays between 201 and 456.
        if (!boss) sprite.position.x = math::clamp(place.x, barrelLeft + radius, barrelRight - radius);
        group.bubs.push_back({sprite, radius});
    }
    // Bubbles come loose from the back, so shuffling varies which go first. The tutorial keeps the
    // order of building, with the central bubble in front, where onStart points its arrow.
    if (!minigame().tutorialActive) random.shuffle(group.bubs);
    return group;
}

void BubbleTap::onStart() {
    if (!isTutorialStep(FirstTap)) return;
    tell(1, 2, messagePosition);
    placeArrow(1, *bubbleGroups[std::min<std::size_t>(1, bubbleGroups.size() - 1)].bubs.front().sprite, arrowOffset);
}

void BubbleTap::onTouchBegin(Vec2 at) {
    const Vec2 inSyringe = at - syringe->position;
    // Taken before required is cleared, so the tap that meets the wanted bubble is also judged by
    // the wide radius in tapGroup.
    const double radius = tapRadius();
    if (fluid && !fluid->bounds().contains(inSyringe)) return;
    // During such a tutorial step a tap elsewhere does nothing at all, not even jolt the syringe.
    if (required && math::distance(inSyringe, required->position) > radius) return;
    required = nullptr;

    Tap tap;
    for (Group& group : bubbleGroups) {
        if (group.taps > 0) tapGroup(group, inSyringe, radius, tap);
    }
    if (tap.tookPart) playSample("tapping_needle:sound", {.pitch = tap.hit ? 1 : 0.8});
    if (tap.loosened) playSample("tapping_bubble:sound");

    // Pushes the syringe away from the side that was tapped: 25 to the right for a tap at its left
    // edge, 25 to the left at its right edge. The way back ends at restPoint, so quick taps cannot
    // make it drift.
    const Vec2 jolt{(0.5 - inSyringe.x / syringe->size().x) * 50, 10};
    syringe->animate({{.position = restPoint + jolt, .duration = 50, .ease = Ease::Out},
                      {.position = restPoint, .duration = 100, .ease = Ease::InOut}});
    if (minigame().tutorialActive) advanceTutorial(tap);
}

void BubbleTap::tapGroup(Group& group, Vec2 inSyringe, double radius, Tap& tap) {
    const bool isHit = std::ranges::any_of(
        group.bubs, [&](const Bubble& bubble) { return math::distance(inSyringe, bubble.sprite->position) <= radius; });
    if (isHit) minigame().scoreEffect(inSyringe + syringe->position, 0.5);
    // Never more than the group has left, so the score adds up to the goal exactly.
    const int taken = std::min(group.taps, isHit ? hitTaps : missTaps);
    group.taps -= taken;

    // The share of bubbles that stay, rounded up. Five bubbles and three taps leave 4, then 2,
    // then 0, so the last bubble goes only with the last tap.
    const std::size_t kept = (group.bubs.size() * group.taps + group.startTaps - 1) / group.startTaps;
    // The last bubble kept is next in line to come loose, so the tutorial is not offered it.
    // Written as i + 1 because kept - 1 would wrap around at zero.
    for (std::size_t i = 0; i + 1 < kept; ++i) tap.consider(*group.bubs[i].sprite);
    for (std::size_t i = kept; i < group.bubs.size(); ++i) releaseBubble(group.bubs[i]);

    tap.tookPart = true;
    tap.hit |= isHit;
    tap.loosened |= kept < group.bubs.size();
    minigame().incMinigameScore(taken);
}

void BubbleTap::Tap::consider(Sprite& candidate) {
    if (!largest || candidate.scale.x > largest->scale.x) {
        largest = candidate;
    } else if (!smallest || candidate.scale.x < smallest->scale.x) {
        smallest = candidate;
    }
}

void BubbleTap::releaseBubble(Bubble& bubble) {
    // tapGroup passes bubbles from earlier taps again, and the flag keeps them from starting over.
    if (std::exchange(bubble.released, true)) return;
    boss ? burst(*bubble.sprite) : startWobble(*bubble.sprite);
}

void BubbleTap::startWobble(Sprite& bubble) {
    Random& random = engine().random;
    bubble.animate({{.delay = random(1, 200),
                     .wave = Wave{.x = bubble.position.x, .amplitude = random(2, 9), .loops = endless},
                     .duration = random(300, 500)}});
}

void BubbleTap::burst(Sprite& bubble) {
    Random& random = engine().random;
    for (int i = 0; i < burstPieces; ++i) {
        Sprite& piece = syringe->addSprite(imageOf(bubbleImages.front()), bubble.position, anchors::center);
        piece.setScale(0.9);
        const double angle = random(2 * pi);
        const double reach = random(10, 100);
        // The time grows with the distance, so pieces fly at similar speeds: one that goes 50
        // takes 110 to 270 ms.
        piece.animate({{.alpha = 0,
                        .dx = reach * std::sin(angle),
                        .dy = reach * std::cos(angle),
                        .duration = reach * random(2.2, 5.4),
                        .ease = Ease::Out,
                        .remove = true}});
    }
    bubble.visible = false;
}

void BubbleTap::onTick(double ms) {
    if (boss) return;
    for (Group& group : bubbleGroups) {
        for (Bubble& bubble : group.bubs) {
            if (bubble.released && bubble.sprite->visible) updateFloating(bubble, ms);
        }
    }
}

void BubbleTap::updateFloating(Bubble& bubble, double ms) {
    Vec2& place = bubble.sprite->position;
    place.y -= riseUnitsPerMs * ms;
    // Height falls as y grows, so this tests the bubble's upper edge: with radius 20 it vanishes
    // at y = 196.
    if (place.y - bubble.radius <= needle.y) {
        bubble.sprite->visible = false;
    } else if (place.y < findMaxY(place.x) + bubble.radius) {
        // The wobble would keep pulling x back to where the bubble came loose, against the slide
        // to the needle.
        bubble.sprite->removeAllModifiers();
        place.x += math::clamp(needle.x - place.x, -slideUnitsPerMs * ms, slideUnitsPerMs * ms);
        // Looked up again because the edge has another height at the new x.
        place.y = findMaxY(place.x) + bubble.radius;
    }
}

void BubbleTap::advanceTutorial(const Tap& tap) {
    Minigame& container = minigame();
    const int step = container.tutorialState;
    removeArrow(step);
    // Tested before the steps, since the game may be over before all of them have been seen.
    if (container.finished()) {
        tellAndWait(4, 4, messagePosition);
        container.clickAnywhereToCloseOk = false;
        container.tutorialState = Closing;
    } else if (step == FirstTap) {
        requireBubble(tap.largest.get(), TapLargest);
    } else if (step == TapLargest) {
        requireBubble(tap.smallest.get(), TapSmallest);
    } else if (step == TapSmallest) {
        container.hideResidentDialog();
        container.tutorialState = FreePlay;
    }
}

// Setting required both widens the tap radius and shuts out taps elsewhere. With no bubble to ask
// for, the tutorial goes straight to free play.
void BubbleTap::requireBubble(Sprite* bubble, int step) {
    required = bubble;
    minigame().tutorialState = bubble ? step : FreePlay;
    if (!bubble) return minigame().removeResidentMessage();
    tell(step, 1, messagePosition);
    placeArrow(step, *bubble, arrowOffset);
}

}  // namespace cw
