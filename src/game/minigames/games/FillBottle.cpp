/*
 * Draws one bottle and works out its liquid level from the time it has been filled. FillUp calls
 * empty, then addDrop and fill as time passes; the first drop to land in onTick opens the way for
 * fill. Each change of filledMs goes through updateTop, which clips the body of the liquid and
 * fits the surface to the bottle's outline. Levels in the profile are in the game's units and are
 * turned into the bottle's own space through frontPlace.
 */
#include "game/minigames/games/FillBottle.h"

#include <algorithm>

#include "core/Convert.h"
#include "core/Curves.h"

namespace cw {
namespace {

// In the game's units.
constexpr Vec2 spout{793, 125};
constexpr double dropEndY = 900;

constexpr double dropFallMs = 800;
constexpr double rippleFrameMs = 50;
constexpr double zoneSegmentSpacing = 39;
constexpr double glowAlpha = 0.5;

}  // namespace

FillBottle::Profile::Point FillBottle::Profile::Point::fromTable(const Table& table) {
    return {fieldOf<double>(table, "x"), fieldOf<double>(table, "y"), fieldOf(table, "sy", 1.0)};
}

FillBottle::Profile FillBottle::Profile::fromTable(const Table& table) {
    return {.minY = fieldOf<double>(table, "minY"),
            .maxY = fieldOf<double>(table, "maxY"),
            .capPos = fieldOf<Vec2>(table, "capPos"),
            .color = fieldOf<Color>(table, "color"),
            .topScales = fieldOf<std::vector<Point>>(table, "topScales")};
}

// The points must run from top to bottom, as the first one at or below y is taken together with
// the one before it. Between x 10 at y 100 and x 30 at y 200, a y of 150 gives x 20. A y past the
// last point fails the check.
FillBottle::Profile::Point FillBottle::Profile::outlineAt(double y) const {
    const auto below = std::ranges::find_if(topScales, [y](const Point& point) { return y <= point.y; });
    require(below != topScales.end(), "The outline of a bottle is not closed");
    const Point& above = below == topScales.begin() ? *below : *std::prev(below);
    const double fraction = math::inv_lerp(y, above.y, below->y);
    return {math::lerp(fraction, above.x, below->x), y, math::lerp(fraction, above.sy, below->sy)};
}

FillBottle::FillBottle(int profileNumber, Profile bottleProfile, double fillMs)
    : kind(profileNumber), info(std::move(bottleProfile)), duration(fillMs) {}

// For kind 2, the suffix "-cap" gives "fillup_bottle2-cap:minigames".
std::string FillBottle::imageOfPart(std::string_view suffix) const {
    return "fillup_bottle" + std::to_string(kind) + std::string(suffix) + ":minigames";
}

void FillBottle::init(const Table& desc) {
    Sprite::init(desc);
    setImage(imageOfPart(""));
    anchor = anchors::bottom;
    tintsChildren = true;

    body = addLiquid("-fill", anchors::bottom);
    top = addLiquid("-top", anchors::center);
    // As a child of the surface, the glow takes over its position and scale, so updateTop need not
    // handle it.
    glow = top->addSprite(top->imageId(), {}, anchors::center);
    glow->blend = Blend::Additive;
    glow->color = info.color.withAlpha(glowAlpha);
    indicator = addSprite(imageOfPart("-indicator"), {}, anchors::bottom);
    spill = addLiquid("-overflow", anchors::bottom);
    cap = addSprite(imageOfPart("-cap"), info.capPos, anchors::top);
}

Sprite& FillBottle::addLiquid(std::string_view suffix, Anchor anchoredAt) {
    Sprite& part = addSprite(imageOfPart(suffix), {}, anchoredAt);
    part.color = info.color;
    part.visible = false;
    return part;
}

void FillBottle::addZone(double y, int segments) {
    zoneNode = add<GameNode>();
    zoneNode->position.y = y;
    zoneNode->tintsChildren = true;
    for (int i = 0; i < segments; ++i) {
        const Sprite& segment =
            zoneNode->addSprite(imageOfPart("-threshold"), {0, i * zoneSegmentSpacing}, anchors::top);
        // The last segment's lower edge counts. Three segments start at 0, 39 and 78, so with a
        // picture 45 high the zone is 123 high.
        zoneHeight = segment.bounds().bottom();
    }
}

void FillBottle::empty() {
    filledMs = 0;
    // Holds the filling back again until a new drop lands.
    firstDrop = false;
    body->visible = top->visible = glow->visible = true;
    updateTop();
}

void FillBottle::fill(double ms) {
    if (!firstDrop) return;
    // The cap lets progress() end at exactly 1, which FillUp takes as the sign to overflow, and
    // keeps the level from passing maxY.
    filledMs = std::min(filledMs + ms, duration);
    updateTop();
}

void FillBottle::updateTop() {
    const double y = math::lerp(progress(), info.minY, info.maxY) - frontPlace.y;
    body->clipRect = Rect{-999, y, 9999, 9999};
    top->position.y = y;
    // The origin is at the bottom, so y is negative here; adding the height gives the distance
    // from the image's top that outlineAt wants.
    const Profile::Point outline = info.outlineAt(y + size().y);
    // The outline's x is the inset on either side. A bottle 200 wide with inset 20 and a surface
    // picture 320 wide gives 160 / 320 = 0.5.
    const double widthScale = (size().x - 2 * outline.x) / top->size().x;
    top->scale = {widthScale, widthScale * outline.sy};
}

void FillBottle::addDrop() {
    Sprite& drop = addSprite("fillup_drop:minigames", spout - frontPlace, anchors::top);
    drop.color = info.color;
    drop.moveBehind(*indicator);
    drop.animate({{.y = dropEndY - frontPlace.y, .duration = dropFallMs, .ease = Ease::In}});
    drops.emplace_back(drop);
}

void FillBottle::onTick(double) {
    const auto hasLanded = [this](const Handle<Sprite>& drop) { return drop->bounds().bottom() >= top->position.y; };
    // The drops fall in a file, so the oldest is the lowest.
    while (!drops.empty() && hasLanded(drops.front())) {
        drops.front()->remove();
        drops.erase(drops.begin());
        firstDrop = true;
        ripple();
    }
}

void FillBottle::ripple() {
    const auto showFrame = [this](double fraction) {
        // The modulo brings the end back to the first frame: of 4 frames, fraction 0.5 shows frame
        // 2 and fraction 1 shows frame 0.
        top->frame = glow->frame = static_cast<int>(fraction * top->frameCount()) % top->frameCount();
    };
    top->removeAllModifiers();
    top->animate({{.tween = showFrame, .duration = top->frameCount() * rippleFrameMs}});
}

void FillBottle::stopDrops() {
    for (const Handle<Sprite>& drop : drops) drop->animate({{.alpha = 0, .duration = 200, .remove = true}});
    // Drops that are fading must no longer land, or they would set firstDrop and start a ripple.
    drops.clear();
    glow->visible = !spill->visible;
}

void FillBottle::close() {
    cap->frame = 1;
}

void FillBottle::overflow(double ms) {
    const Rect whole = spill->bounds();
    spill->visible = true;
    // Starts with no height at the top edge and grows to the whole picture, so the liquid seems to
    // run down.
    spill->clipRect = Rect{whole.x, whole.y, whole.width, 0};
    spill->animate({{.clipRect = whole, .duration = ms}});
}

}  // namespace cw
