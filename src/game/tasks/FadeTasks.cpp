/*
 * Fades a node over the screen by one named animation. `start` gets the node from the virtual
 * `makeCover`, names it, gives it its fade steps and takes the sum of the three times as its
 * duration. Credits and speakers replace only `makeCover` and the waiting, and share the rest.
 * Because the animation lives on the node, the fade can go on after the task has ended.
 */
#include "game/tasks/FadeTasks.h"

#include "core/ClassInfo.h"
#include "core/Expression.h"
#include "engine/Engine.h"
#include "engine/text/Label.h"
#include "engine/text/Texts.h"
#include "game/level/BaseLevel.h"
#include "game/level/RoomScene.h"

namespace cw {
namespace {

// Shared by `fade`, `skip` and `holdOpaqueCovers`; the last two can stop a running fade only by
// this same name.
constexpr std::string_view fadeAnimation = "screenFade";
/// On each side of a cover on the floater layer, which moves with the camera.
constexpr double extraWidthInRoom = 500;

constexpr int maxCreditsBlocks = 10;
constexpr int maxCreditsLines = 50;
constexpr double usualHeaderStep = 200;
constexpr double usualLineStep = 100;
constexpr double creditsWidth = 200;

constexpr double speakerFrameMs = 150;

}  // namespace

void FadeScreenTask::describe(ClassInfo<FadeScreenTask>& info) {
    info.field("fadeIn", &FadeScreenTask::fadeIn);
    info.field("fadeDelay", &FadeScreenTask::fadeDelay);
    info.field("fadeOut", &FadeScreenTask::fadeOut);
    info.field("removeAtEnd", &FadeScreenTask::removeAtEnd);
    info.field("parentIsScene", &FadeScreenTask::parentIsScene);
    info.field("blueprint", &FadeScreenTask::blueprint);
    info.field("spriteName", &FadeScreenTask::spriteName);
}

void FadeScreenTask::holdOpaqueCovers(GameNode& scene) {
    constexpr double nearlyOpaque = 0.9;
    for (GameNode* node : scene.children()) {
        // A cover at 0.85 goes on fading, while one at 0.95 is fixed at 1.
        if (node->layer != Scene::coverLayer || node->alpha < nearlyOpaque) continue;
        // Cancelled first, or the remaining steps could still fade the cover out or remove it.
        node->cancelAnimation(fadeAnimation);
        node->alpha = 1;
    }
}

bool FadeScreenTask::start() {
    scene().releaseBlack();
    // In a skip, a cover that would be removed anyway is not built. One that stays is still made.
    if (removeAtEnd && isSkipping()) return false;

    cover = makeCover();
    if (!spriteName.empty()) cover->name = spriteName;
    // A cover without any name is called after its picture: image "sky" with section "park" gives
    // "COVER_sky:park".
    if (cover->name.empty()) cover->name = "COVER_" + imageId();
    fade(*cover);
    duration = fadeIn + fadeDelay + fadeOut;
    // Without a given `wait` the task waits. With false it ends here and the node fades by itself.
    return wait.value_or(true);
}

bool FadeScreenTask::skip() {
    if (!cover) return true;
    if (removeAtEnd) {
        cover->remove();
    } else {
        cover->cancelAnimation(fadeAnimation);
        // The alpha at which the steps in `fade` would have ended: 0 after a fade-out, otherwise
        // the colour's own.
        cover->alpha = fadeOut > 0 ? 0 : coverColor().a;
    }
    return true;
}

void FadeScreenTask::cancel() {
    // A cover that is meant to stay is left as it is, with its animation still running.
    if (cover && removeAtEnd) cover->remove();
}

GameNode& FadeScreenTask::makeCover() {
    // A named child that exists is used again, with its parent and layer unchanged. Otherwise, the
    // blueprint makes a new one.
    GameNode* node = spriteName.empty() ? nullptr : scene().getChild(spriteName);
    if (!node) {
        const Value& desc = engine().globals["blueprints"][blueprint];
        require(desc.isTable(), "Unknown blueprint '" + blueprint + "'");
        node = &(parentIsScene ? scene() : level().floaterLayer()).newChild(desc.table());
        node->layer = Scene::coverLayer;
    }
    fitToScreen(*node);

    // A `color` next to an image makes this false: the image is still set, but `draw` then
    // defaults to "color".
    const bool isPicture = !imageId().empty() && !description().has("color");
    if (!imageId().empty()) node->setField("image", imageId());
    node->setField("draw", fieldOf<std::string>(description(), "draw", isPicture ? "image" : "color"));
    node->color = isPicture ? colors::white : coverColor();
    // The colour's alpha is applied through the node's alpha in `fade`; kept here as well, it
    // would count twice.
    node->color.a = 1;
    return *node;
}

Color FadeScreenTask::coverColor() const {
    const Value& given = description()["color"];
    // The colour may be expression text or a value. If nothing comes of it, the cover is black.
    const Value color = given.isString() ? tryParseAsTable(engine(), given) : given;
    return color.isAbsent() ? colors::black : toColor(color);
}

std::string FadeScreenTask::imageId() const {
    const auto image = fieldOf<std::string>(description(), "image");
    const auto section = fieldOf<std::string>(description(), "section");
    return image.empty() || section.empty() ? image : image + ":" + section;
}

void FadeScreenTask::fitToScreen(GameNode& node) const {
    const Vec2 screen = engine().unitSize();
    // On a screen 1000 wide, a cover on the floater layer starts at -500 and is 2000 wide, so
    // camera movement does not bare its edges at once.
    const double extraWidth = parentIsScene ? 0 : extraWidthInRoom;
    const Vec2 corner{-extraWidth, 0};
    // A blueprint places its captions on the screen, and there they stay.
    for (GameNode* caption : node.children()) caption->position += node.position - corner;
    // Set after the captions, whose shift needs the old position. With the node at x 0 and a
    // corner of -500, a caption at 100 moves to 600 and still shows at 100.
    node.position = node.parent()->toLocal({}) + corner;
    node.setSize(
        {fieldOf(description(), "width", screen.x) + 2 * extraWidth, fieldOf(description(), "height", screen.y)});
}

void FadeScreenTask::fade(GameNode& node) const {
    const double fullAlpha = coverColor().a;
    // Phases without a time add no step: a `fadeIn` of 300 alone, with `removeAtEnd`, gives one
    // fade of 300 ms and then the removal.
    std::vector<Step> steps;
    if (fadeIn > 0) steps.push_back({.alpha = fullAlpha, .duration = fadeIn, .ease = Ease::InOut});
    if (fadeDelay > 0) steps.push_back({.delay = fadeDelay});
    if (fadeOut > 0) steps.push_back({.alpha = 0, .duration = fadeOut, .ease = Ease::InOut});
    if (removeAtEnd) steps.push_back({.remove = true});
    // Without a fade-in the cover shows in full at once.
    node.alpha = fadeIn > 0 ? 0 : fullAlpha;
    // A cover that is used again may still carry an earlier fade, which would work against the new
    // one.
    node.cancelAnimation(fadeAnimation);
    node.animate(std::string(fadeAnimation), std::move(steps));
}

void CreditsTask::init(const Table& desc) {
    FadeScreenTask::init(desc);
    // Set after the base's `init`, so it holds whatever that left in `wait`.
    wait = false;
}

GameNode& CreditsTask::makeCover() {
    if (!spriteName.empty()) return scene().child(spriteName);

    // Checked first, so that a fault leaves no half-built column on screen.
    std::vector<int> blocks;
    // Numbers may have gaps: `header1` and `header3` alone give the blocks 1 and 3, stacked
    // without a space for 2.
    for (int number = 1; number <= maxCreditsBlocks; ++number) {
        const auto key = fieldOf<std::string>(description(), "header" + std::to_string(number));
        if (key.empty()) continue;
        require(engine().texts().hasText(key), "Unknown text id: '" + key + "'");
        blocks.push_back(number);
    }
    require(!blocks.empty(), "This creditstask has no IDs!");

    GameNode& column = level().balloonLayer().addSprite({}, fieldOf(description(), "position", Vec2()), anchors::top);
    double y = 0;
    for (const int number : blocks) y = addBlock(column, number, y);
    // The height is known only once the blocks are in: it is the y that the last one returned.
    column.setSize({creditsWidth, y});
    return column;
}

double CreditsTask::addBlock(GameNode& column, int number, double y) {
    const std::string n = std::to_string(number);
    const auto header = fieldOf<std::string>(description(), "header" + n);
    const auto headerStyle = fieldOf<std::string>(description(), "headerSetup" + n, "credits_header");
    const auto lineStyle = fieldOf<std::string>(description(), "textSetup" + n, "credits_text");

    // Kept as a distance, because the header's step is also the gap below the block. From y 0,
    // with steps of 200 and 100, a header and three lines reach 500, and the block returns 700.
    const double headerStep = addRow(column, header, headerStyle, y, usualHeaderStep) - y;
    y += headerStep;
    for (int line = 1; line <= maxCreditsLines; ++line) {
        const std::string key = header + "_" + std::to_string(line);
        if (engine().texts().hasText(key)) y = addRow(column, key, lineStyle, y, usualLineStep);
    }
    return y + headerStep;
}

double CreditsTask::addRow(GameNode& column, const std::string& textId, const std::string& style, double y,
                           double usualStep) {
    // The styles are made for black pages; over a room the letters need their outline.
    column.add<Label>({{"setup", style}, {"anchor", "top"}, {"textId", textId}, {"y", y}, {"alpha1", 1}});
    // A style's `offsetY` replaces the usual step.
    return y + fieldOf(engine().globals["setups"][style].table(), "offsetY", usualStep);
}

void ShowSpeakersTask::init(const Table& desc) {
    FadeScreenTask::init(desc);
    wait = false;
}

GameNode& ShowSpeakersTask::makeCover() {
    const Vec2 screen = engine().unitSize();
    // An empty parent for both pictures, so that the fade of one node covers the two.
    GameNode& pair = scene().addSprite();
    pair.layer = Scene::coverLayer;
    Sprite& left = pair.addSprite("speaker:game", {0, screen.y}, anchors::bottomLeft);
    Sprite& right = pair.addSprite("speaker:game", screen, anchors::bottomRight);
    left.frameTime = right.frameTime = speakerFrameMs;
    // One picture serves both corners, mirrored on the right.
    right.flipHorizontal = true;
    return pair;
}

}  // namespace cw
