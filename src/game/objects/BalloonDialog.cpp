#include "game/objects/BalloonDialog.h"

#include <algorithm>
#include <iterator>

#include "core/ClassInfo.h"
#include "engine/Engine.h"
#include "engine/nodes/Sprite.h"
#include "engine/sound/SoundManager.h"
#include "game/Game.h"
#include "game/characters/Character.h"
#include "game/characters/Patient.h"
#include "game/characters/PatientBadge.h"
#include "game/level/BaseLevel.h"
#include "game/level/GameLevel.h"
#include "game/level/Order.h"
#include "game/level/Products.h"
#include "game/level/StoryMode.h"
#include "game/objects/CashRegister.h"
#include "game/objects/IngredientButton.h"
#include "game/objects/Object.h"
#include "game/objects/Station.h"

namespace cw {
namespace {

// Measures of the pictures in art/game/balloons.svg.
constexpr double frameMargin = 4;
constexpr double frameShadow = 12;
constexpr Vec2 minBodySize{220, 120};
constexpr double tipOverlap = 14;
constexpr double tipEndX = 24;
/// How near a tip's end may come to a side of the body, whose corners are round.
constexpr double tipInset = 72;

/// Added to the paddings, to keep the text out of the round corners.
constexpr Vec2 cornerRoom{20, 8};
constexpr double speakerGap = 8;
constexpr double screenMargin = 20;
/// The most a tip leans towards a speaker whom it cannot reach, in units sideways per unit of length.
constexpr double maxTipLean = 0.9;
/// The tips of the usual shape, from the shortest. A balloon given one of them may take a longer one to rise over what
/// it would hide.
constexpr std::array<std::string_view, 5> tipLengths{"point", "mediumPoint", "longPoint", "longerPoint",
                                                     "longestPoint"};
/// How often a balloon that is read looks again at what it may be hiding.
constexpr double redodgeMs = 300;
/// From the top of a head, in the character's own space.
constexpr Rect faceBox{-70, 20, 140, 120};
constexpr double popInMs = 220;
constexpr double popOutMs = 130;
constexpr double poppedScale = 0.3;

/// Unlike std::clamp, this takes a range that is too small and then keeps to its start.
double keepWithin(double value, double low, double high) {
    return std::max(low, std::min(value, high));
}

/// The box round a node and its children, in the node's own space.
Rect extentOf(const GameNode& node) {
    Rect extent = node.localBounds();
    for (const GameNode* part : node.children()) extent = extent.united(part->bounds());
    return extent;
}

}  // namespace

void BalloonDialog::describe(ClassInfo<BalloonDialog>& info) {
    info.reads({"labelX"});
    info.field("owner", &BalloonDialog::owner);
    info.field("dialogId", &BalloonDialog::dialogId);
    info.field("textId", &BalloonDialog::textId);
    info.field("choiceId", &BalloonDialog::choiceId);
    info.field("tipType", &BalloonDialog::tipType);
    info.field("customTip", &BalloonDialog::customTip);
    info.field("tipSide", &BalloonDialog::tipSide);
    info.field("offset", &BalloonDialog::offset);
    info.field("hangsBelow", &BalloonDialog::hangsBelow);
    info.field("topPadding", &BalloonDialog::topPadding);
    info.field("sidePadding", &BalloonDialog::sidePadding);
    info.field("bottomPadding", &BalloonDialog::bottomPadding);
    info.field("contentWidth", &BalloonDialog::contentWidth);
    info.field("restrictScreenPosition", &BalloonDialog::restrictScreenPosition);
    info.field("doPopIn", &BalloonDialog::doPopIn);
    info.field("doPopOut", &BalloonDialog::doPopOut);
}

void BalloonDialog::init(const Table& desc) {
    GameNode::init(desc);
    require(static_cast<bool>(owner), "A balloon needs an owner");
    message = child("message");
    body = add<GameNode>();
    frame = body->newChild(engine().globals["blueprints"]["balloon_painter"].table());
    message->moveUnder(*body);
    if (desc["content"].isTable()) {
        content = body->newChild(desc["content"].table());
        contentGap = content->position.y;
    }
    buildTip();
    arrangeBody();
    followSpeaker();
    dodges = offset == Vec2();
    BaseLevel* level = ancestor<BaseLevel>();
    if (!dodges || !level) return;
    // It may come between frames, after a tap has sent somebody on, so the awaited stations are looked for afresh.
    const std::vector<Station*> awaited = findAwaitedStations(*level);
    dodge(*level, neededOnScreen(*level, {awaited.begin(), awaited.end()}));
}

void BalloonDialog::onShow() {
    // A moment later, so that a balloon which a skip takes away at once is never heard.
    after(1, [this] { engine().sound().playSample("balloon_pop"); });
    if (!doPopIn) return;
    setScale(poppedScale);
    animate("pop", {{.scale = 1, .duration = popInMs, .ease = Ease::Over}});
}

void BalloonDialog::onHide(double delayMs) {
    if (std::exchange(hiding, true)) return;
    const double ms = doPopOut ? popOutMs : 0;
    animate({{.delay = delayMs, .call = [this] { cancelAnimation("pop"); }},
             {.alpha = 0, .scale = poppedScale, .duration = ms, .ease = Ease::In, .remove = true}});
}

Rect BalloonDialog::bodyOnScreen() const {
    return body->screenBounds();
}

void BalloonDialog::tick(double ms) {
    GameNode::tick(ms);
    if (!owner) return remove();
    // The text changes with the language.
    arrangeBody();
    followSpeaker();
    // What the player needs changes while the balloon is read: somebody comes to pay, or waits for a place.
    if (!dodges || hiding || (sinceDodge += ms) < redodgeMs) return;
    sinceDodge = 0;
    BaseLevel* level = ancestor<BaseLevel>();
    if (!level) return;
    const std::vector<Sight> needed = neededOnScreen(*level, level->awaitedStations());
    if (hiddenArea(*level, needed) > 0) dodge(*level, needed);
}

void BalloonDialog::buildTip() {
    const bool isCustom = tipType == "custom" && !customTip.empty();
    tip = addSprite(isCustom ? customTip : "balloon_" + (tipType == "custom" ? "point" : tipType) + ":game");
    const auto standard = std::ranges::find(tipLengths, tipType);
    if (standard != tipLengths.end()) shownTip = *standard;
}

void BalloonDialog::showTip(std::string_view length) {
    if (length.empty() || length == shownTip) return;
    shownTip = length;
    tip->setImage("balloon_" + std::string(length) + ":game");
}

void BalloonDialog::arrangeBody() {
    const Vec2 textSize = message->size();
    const Rect extent = content ? extentOf(*content) : Rect();
    const double contentHeight = content ? contentGap + extent.bottom() : 0;
    const Vec2 inner{std::max({textSize.x, contentWidth, 2 * std::max(-extent.x, extent.right())}),
                     textSize.y + contentHeight};
    const Vec2 padded = inner + Vec2{2 * sidePadding, topPadding + bottomPadding} + cornerRoom * 2;
    const Vec2 bodySize{std::ceil(std::max(padded.x, minBodySize.x)), std::ceil(std::max(padded.y, minBodySize.y))};
    const double textTop = topPadding + cornerRoom.y + (bodySize.y - padded.y) / 2;

    body->setSize(bodySize);
    frame->position = {-frameMargin, -frameMargin};
    frame->setSize(bodySize + Vec2{2 * frameMargin, frameMargin + frameShadow});
    const Vec2 textCorner{(bodySize.x - textSize.x) / 2 + fieldOf(extraFields, "labelX", 0.0), textTop};
    message->position = textCorner + message->anchor.within(textSize);
    if (content) content->position = {bodySize.x / 2, textTop + textSize.y + contentGap};
}

void BalloonDialog::followSpeaker() {
    const Rect area = allowedArea();
    const Vec2 bodySize = body->size();
    const double tipLength = tip->size().y - tipOverlap;
    const double height = bodySize.y + tipLength;

    const Vec2 head = parent()->toLocal(owner->toGlobal(owner->headTop()));
    const Vec2 feet = parent()->toLocal(owner->toGlobal({0, owner->localBounds().bottom()}));
    const double aboveY = head.y - speakerGap + offset.y;
    const double belowY = feet.y + speakerGap;
    const bool isBelow = (hangsBelow != isTurned || aboveY - height < area.y) && belowY + height <= area.bottom();
    const double tipY = isBelow ? std::max(belowY, area.y) : keepWithin(aboveY, area.y + height, area.bottom());

    const double tipShare = tipSide == TipSide::Center ? bodySize.x / 2
                            : tipSide == TipSide::Left ? tipInset
                                                       : bodySize.x - tipInset;
    const double bodyLeft = keepWithin(head.x + offset.x - tipShare, area.x, area.right() - bodySize.x);
    const double tipX = keepWithin(head.x, bodyLeft + tipInset, bodyLeft + bodySize.x - tipInset);

    position = {tipX, tipY};
    body->position = {bodyLeft - tipX, isBelow ? tipLength : -height};

    // The tip's wide end always lies towards the middle of the body.
    const bool isMirrored = tipX > bodyLeft + bodySize.x / 2 + 1;
    const double lean = std::clamp((head.x - tipX) / tipLength, -maxTipLean, maxTipLean);
    tip->anchor = Anchor::at({tipEndX, tipOverlap});
    tip->position = {0, isBelow ? tipLength : -tipLength};
    tip->scale = {isMirrored ? -1.0 : 1.0, isBelow ? -1.0 : 1.0};
    tip->skew.x = isMirrored ? -lean : lean;
    tip->frame = isBelow ? 1 : 0;
}

void BalloonDialog::dodge(BaseLevel& level, const std::vector<Sight>& needed) {
    const auto hidesNeeded = [&] { return clearView::hiddenBy(bodyOnScreen(), needed) > 0; };
    // One that a story puts to one side of its tip moves only where it hides a face or some of what the player needs.
    const bool isAside = tipSide != TipSide::Center;
    if (isAside && hiddenArea(level, needed) <= 0) return;

    struct Placement {
        TipSide side;
        double shift;
        std::string_view tip;
        bool turned;
    };
    const auto place = [&](const Placement& placement) {
        tipSide = placement.side;
        offset.x = placement.shift;
        isTurned = placement.turned;
        showTip(placement.tip);
        followSpeaker();
    };
    const double reach = body->size().x / 2 - tipInset;
    // The balloon stays where it is unless another place hides less by a whole unit of area, so that rounding never
    // decides and it never wavers.
    Placement best{tipSide, offset.x, shownTip, isTurned};
    double leastHidden = hiddenArea(level, needed);
    const auto tryWith = [&](std::string_view tip) {
        std::vector<Placement> placements;
        // Each place on the side of the speaker that it hangs on, and then on the other side.
        for (const bool turned : {best.turned, !best.turned}) {
            placements.push_back({best.side, best.shift, tip, turned});
            if (isAside) {
                placements.push_back(
                    {best.side == TipSide::Left ? TipSide::Right : TipSide::Left, best.shift, tip, turned});
                continue;
            }
            // A lifted balloon may as well stand in the middle.
            if (tip != tipType) placements.push_back({best.side, 0, tip, turned});
            for (const double share : {-0.5, 0.5, -1.0, 1.0})
                placements.push_back({best.side, share * reach, tip, turned});
        }
        for (const Placement& placement : placements) {
            place(placement);
            if (const double hidden = hiddenArea(level, needed); hidden + 1 <= leastHidden) {
                leastHidden = hidden;
                best = placement;
            }
        }
        place(best);
    };
    // Only where no place beside the speaker clears what the player needs does a longer tip lift the body.
    const auto given = std::ranges::find(tipLengths, tipType);
    if (given == tipLengths.end()) return tryWith(shownTip);
    for (auto length = given; length != tipLengths.end() && (length == given || hidesNeeded()); ++length)
        tryWith(*length);
}

std::vector<Sight> BalloonDialog::keptClearOf(const BaseLevel& level, bool withTaps) {
    using namespace clearView;
    return clearView::neededOnScreen(level,
                                     registers | hints | makers | badges | scoreBar | tray | (withTaps ? taps : 0u));
}

std::vector<Sight> BalloonDialog::neededOnScreen(const BaseLevel& level,
                                                 const std::vector<const Station*>& awaited) const {
    // One that a story puts to one side is left there over what the player does not need now.
    std::vector<Sight> needed = keptClearOf(level, tipSide == TipSide::Center);
    for (const Station* station : awaited) needed.push_back({station->screenBounds()});
    return needed;
}

double BalloonDialog::hiddenArea(GameNode& room, const std::vector<Sight>& needed) const {
    const Rect box = bodyOnScreen();
    double area = 0;
    room.forEachDescendant<Character>([&](const Character& person) {
        if (!person.isShown()) return;
        const Vec2 from = person.toGlobal(person.headTop() + faceBox.topLeft());
        const Vec2 to = person.toGlobal(person.headTop() + faceBox.topLeft() + faceBox.size());
        area += box.sharedArea(Rect::fromEdges(from.x, from.y, to.x, to.y));
    });
    return area + clearView::hiddenBy(box, needed);
}

Rect BalloonDialog::allowedArea() const {
    constexpr double boundless = 1e9;
    if (!restrictScreenPosition) return Rect().grown(boundless);
    const Vec2 screen = engine().unitSize();
    // In a room the story bars may come at any moment, and otherwise the score panel hangs there.
    const double bar = ancestor<BaseLevel>() ? StoryMode::barHeight : 0;
    const Vec2 topLeft = parent()->toLocal({screenMargin, screenMargin + bar});
    const Vec2 bottomRight = parent()->toLocal(screen - Vec2{screenMargin, screenMargin + bar});
    return Rect::fromEdges(topLeft.x, topLeft.y, bottomRight.x, bottomRight.y);
}

}  // namespace cw
