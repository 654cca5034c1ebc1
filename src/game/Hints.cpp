#include "game/Hints.h"

#include "core/Convert.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/resources/Resources.h"
#include "engine/scenes/Scene.h"

namespace cw {
namespace {

constexpr double bounceHeight = 34;
constexpr double bouncePeriodMs = 700;
constexpr double fadeMs = 180;
constexpr Vec2 shadowOffset{8, 12};
constexpr double shadowOpacity = 0.25;
/// The steps in which an arrow looks down its target's picture for where it begins.
constexpr double scanStep = 4;

/// Finds its place as it is drawn, so that it never lags behind a moving node.
class ArrowNode : public GameNode {
public:
    explicit ArrowNode(HintArrow description) : arrow(std::move(description)) {}

    const HintArrow arrow;

    /// Where the tip is on the screen, whether the arrow points up at the node from below, and what it covers.
    struct Placement {
        Vec2 tip;
        bool isBelow = false;
        Rect area;
    };

    std::optional<Placement> placement() const {
        if (!arrow.sprite) return std::nullopt;
        const Vec2 size = engine().resources().image("hint_arrow:game").size;
        const GameNode& target = *arrow.sprite;
        const Rect box = target.localBounds();
        const auto areaAt = [&](Vec2 tip, bool isBelow) {
            const double height = size.y + bounceHeight;
            return Rect{tip.x - size.x / 2, isBelow ? tip.y : tip.y - height, size.x, height};
        };
        const double top = arrow.depthBelow ? box.y : box.y + paintedTop;
        const Vec2 above = target.toGlobal(Vec2{box.center().x, top} + arrow.offset);
        // Without room above the node, or where it would hide what must be read, it points up at the node from below.
        const bool isBelow =
            above.y < size.y + bounceHeight ||
            (arrow.clearOf && arrow.clearOf->isShown() && areaAt(above, false).overlaps(arrow.clearOf->screenBounds()));
        if (!isBelow) return Placement{above, false, areaAt(above, false)};
        const double bottom = arrow.depthBelow ? box.y + *arrow.depthBelow : box.bottom();
        const Vec2 tip = target.toGlobal({box.center().x + arrow.offset.x, bottom});
        return Placement{tip, true, areaAt(tip, true)};
    }

protected:
    void tick(double ms) override {
        age += ms;
        if (!arrow.sprite) return remove();
        paintedTop = findPaintedTop();
    }

    void draw(Canvas& canvas) const override {
        if (!arrow.sprite || !arrow.sprite->isShown() || isBehindDialog()) return;
        const Image& image = engine().resources().image("hint_arrow:game");
        const Placement place = *placement();
        canvas.concat(Transform::translation(place.tip) * Transform::scaling(1, place.isBelow ? -1 : 1));

        const double lift = bounceHeight * std::abs(std::sin(pi * age / bouncePeriodMs));
        const Rect area{-image.size.x / 2, -image.size.y - lift, image.size.x, image.size.y};
        canvas.drawImage(image, 0, area.moved(shadowOffset),
                         colors::black.withAlpha(shadowOpacity * arrow.shadowAlpha));
        canvas.drawImage(image, 0, area);
    }

private:
    /// How far below the top of its box the node's picture begins, down the line that the arrow points along: a
    /// picture may have room above what it shows, and an arrow over that room points at the wall behind.
    double findPaintedTop() const {
        const GameNode& target = *arrow.sprite;
        const Rect box = target.localBounds();
        const double x = box.center().x + arrow.offset.x;
        for (double y = box.y; y < box.bottom(); y += scanStep) {
            if (target.pictureAt(target.toGlobal({x, y}), &target)) return y - box.y;
        }
        return 0;
    }

    bool isBehindDialog() const {
        const GameNode* top = scene()->topDialog();
        for (const GameNode* node = arrow.sprite.get(); node; node = node->parent()) {
            if (node == top) return false;
        }
        return scene()->hasModalDialog();
    }

    double age = 0;
    double paintedTop = 0;
};

}  // namespace

HintArrow HintArrow::fromTable(const Table& desc) {
    HintArrow arrow{.sprite = desc["sprite"].objectAs<GameNode>()};
    if (desc.has("arrowId")) arrow.arrowId = desc["arrowId"].toString();
    readField(desc, "offset", arrow.offset);
    readField(desc, "shadowAlpha", arrow.shadowAlpha);
    return arrow;
}

void Hints::placeArrow(const HintArrow& arrow) {
    Scene* scene = arrow.sprite ? arrow.sprite->scene() : nullptr;
    if (!scene) return;
    removeArrow(arrow.arrowId, arrowTarget(arrow.arrowId) == arrow.sprite.get());
    ArrowNode& node = scene->add<ArrowNode>({{"layer", Scene::overlayLayer}, {"alpha", 0}}, arrow);
    node.animate({{.alpha = 1, .duration = fadeMs}});
    arrows[arrow.arrowId] = node;
}

void Hints::removeArrow(std::string_view arrowId, bool atOnce) {
    const auto found = arrows.find(arrowId);
    if (found == arrows.end()) return;
    GameNode* node = arrows.extract(found).mapped().get();
    if (!node) return;
    if (atOnce) return node->remove();
    node->removeAllModifiers();
    node->animate({{.alpha = 0, .duration = fadeMs, .remove = true}});
}

void Hints::removeAllArrows() {
    while (!arrows.empty()) removeArrow(std::string(arrows.begin()->first));
}

std::optional<Rect> Hints::arrowArea(std::string_view arrowId) const {
    const auto found = arrows.find(arrowId);
    if (found == arrows.end() || !found->second) return std::nullopt;
    const auto place = static_cast<const ArrowNode&>(*found->second).placement();
    return place ? std::optional(place->area) : std::nullopt;
}

std::vector<Rect> Hints::arrowAreas() const {
    std::vector<Rect> areas;
    for (const auto& [arrowId, node] : arrows) {
        if (const std::optional<Rect> area = arrowArea(arrowId)) areas.push_back(*area);
    }
    return areas;
}

GameNode* Hints::arrowTarget(std::string_view arrowId) const {
    const auto found = arrows.find(arrowId);
    if (found == arrows.end() || !found->second) return nullptr;
    return static_cast<const ArrowNode&>(*found->second).arrow.sprite.get();
}

}  // namespace cw
