#include "game/screens/ShiftHud.h"

#include <array>
#include "game/challenges/ChallengeManager.h"
#include "game/screens/ChallengeCard.h"

#include "core/Curves.h"
#include "engine/Engine.h"
#include "engine/nodes/Button.h"
#include "engine/sound/SoundManager.h"
#include "engine/text/Label.h"
#include "game/characters/Patient.h"
#include "game/characters/PatientBadge.h"
#include "game/level/ClearView.h"
#include "game/level/GameLevel.h"
#include "game/objects/BalloonDialog.h"
#include "game/screens/LevelScene.h"
#include "game/shift/Shift.h"

namespace cw {
namespace {

enum StarFrame { earnedStar, openStar };

constexpr double slideDistance = 170;
constexpr double slideMs = 300;
constexpr Vec2 pauseMargin{-84, 76};

// On the panel, from the middle of its top edge.
constexpr Vec2 clockAt{-365, 56};
constexpr Vec2 barAt{-295, 32};
constexpr double barWidth = 500;
/// The last star stands this far along the bar.
constexpr double lastStarAt = 0.95;
constexpr Vec2 scoreAt{320, 56};

/// The shown score closes most of its gap in this time, and never rises slower than the rate, in points a second.
constexpr double countUpMs = 350;
constexpr double slowestCount = 12;
constexpr double heartFlightMs = 600;
constexpr double msBetweenHearts = 70;
/// Where the banner stands unless that hides what the player needs: just below the panel, so that its stars clear the
/// score, and high enough that the ribbon stays on the back wall, above the buttons on the rooms' back counters.
constexpr double bannerY = 285;
/// The other places that it may take, in steps down the screen and aside from the middle.
constexpr double bannerRowStep = 150;
constexpr int bannerRows = 6;
constexpr std::array<double, 7> bannerColumns{0, -0.25, 0.25, -0.33, 0.33, -0.4, 0.4};
/// In a crowded room it may be smaller, to hide less.
constexpr std::array<double, 4> bannerSizes{1, 0.8, 0.65, 0.5};
constexpr double bannerPopMs = 300;
/// How far the banner rises as it goes, and how far past its size it swells as it pops out.
constexpr double bannerRise = 60;
constexpr double bannerSwell = 40;
/// Over the bar the banner hides far more than over the room, and over a balloon, hearts or a face more than over a
/// station.
constexpr double barWeight = 10;
constexpr double sightWeight = 4;
constexpr double heartsWeight = 40;
constexpr double bannerShowMs = starBannerMs - 2 * bannerPopMs;
/// Of the banner's picture, the part that its ribbon and stars take.
constexpr Rect bannerSeen{270, 40, 860, 354};

}  // namespace

void ShiftHud::init(const Table& desc) {
    GameNode::init(desc);
    visible = false;
    buildPanel();
    // The card's origin is the screen's top left corner, where it is clear for 540 by 130 units.
    card = add<GameNode>().add<ChallengeCard>({}, level->challengeManager());
    pauseButton =
        add<Button>({{"name", "pause"}, {"image", "button_pause:default"}, {"setup", "btn"}, {"anchor", "center"}});
    pauseButton->handlers.onClick = [this] { ancestor<LevelScene>()->pause(); };
    level->shift().addObserver(*this, *this);
}

double ShiftHud::clockShows() const {
    return clockHand->rotation / (2 * pi);
}

void ShiftHud::buildPanel() {
    panel = addSprite("hud_panel:game", {}, anchors::top);
    panel->addSprite("hud_clock:game", clockAt, anchors::center);
    clockHand = panel->addSprite("hud_clock_hand:game", clockAt, anchors::center);
    const Sprite& bar = panel->addSprite("hud_bar:game", barAt);
    barFill = panel->addSprite("hud_bar_fill:game", barAt);
    for (const int threshold : level->shift().starScores.thresholds) {
        const Vec2 at = barAt + Vec2{barWidth * barFraction(threshold), bar.size().y / 2};
        Sprite& star = panel->addSprite("star:game", at, anchors::center);
        star.frame = openStar;
        stars.emplace_back(star);
    }
    scoreLabel =
        panel->add<Label>({{"setup", "outline70"}, {"color0", 0xffd34e}, {"anchor", "center"}, {"maxWidth", 180}});
    scoreLabel->position = scoreAt;
}

void ShiftHud::layout() {
    panel->position.x = engine().getUnitWidth() / 2;
    pauseButton->position = Vec2{engine().getUnitWidth(), 0} + pauseMargin;
}

std::optional<Rect> ShiftHud::bannerOnScreen() const {
    if (!banner || !isShown() || banner->scale.x < 0.5 || banner->alpha < 0.5) return std::nullopt;
    const Vec2 corner = banner->localBounds().topLeft();
    const Vec2 from = banner->toGlobal(corner + bannerSeen.topLeft());
    const Vec2 to = banner->toGlobal(corner + Vec2{bannerSeen.right(), bannerSeen.bottom()});
    return Rect::fromEdges(from.x, from.y, to.x, to.y);
}

std::vector<Rect> ShiftHud::partsOnScreen() const {
    std::vector<Rect> parts;
    if (!isShown() || presence < 0.5) return parts;
    for (const GameNode* part : std::array<const GameNode*, 2>{panel.get(), pauseButton.get()}) {
        if (part && part->isShown()) parts.push_back(part->screenBounds());
    }
    // The card's picture is its first part.
    if (card && card->isShown() && !card->children().empty()) parts.push_back(card->children().front()->screenBounds());
    return parts;
}

std::pair<Vec2, double> ShiftHud::clearPlaceForBanner() const {
    const Vec2 screen = engine().unitSize();
    const Vec2 corner = banner->localBounds().topLeft();
    std::vector<std::pair<Vec2, double>> places;
    std::vector<Rect> boxes;
    for (const double size : bannerSizes) {
        for (int row = 0; row < bannerRows; ++row) {
            for (const double column : bannerColumns) {
                const Vec2 at{column * screen.x, bannerY + row * bannerRowStep};
                const Vec2 from = panel->toGlobal(at + (corner + bannerSeen.topLeft()) * size);
                const Vec2 to = panel->toGlobal(at + (corner + Vec2{bannerSeen.right(), bannerSeen.bottom()}) * size);
                const Rect box = Rect::fromEdges(from.x, from.y, to.x, to.y);
                if (box.x < 0 || box.y < 0 || box.right() > screen.x || box.bottom() > screen.y) continue;
                places.emplace_back(at, size);
                boxes.push_back(box);
            }
        }
    }
    if (places.empty() || !level) return {{0, bannerY}, 1};
    using namespace clearView;
    std::vector<Sight> needed = neededOnScreen(*level, registers | hints | makers | taps | tray | awaited);
    // The balloons, the hearts and the faces well above a station: the player reads them at a glance, and looks for a
    // station in turn.
    for (Sight seen : neededOnScreen(*level, badges | faces)) needed.push_back({seen.box, seen.weight * sightWeight});
    // A row of hearts is small, and with a few of them hidden it no longer tells how long its owner will wait.
    for (const GameNode* node : level->balloonLayer().children()) {
        const auto* badge = dynamic_cast<const PatientBadge*>(node);
        const bool isSeen = badge && badge->owner() && badge->isShown() && !badge->owner()->isWalking();
        if (const std::optional<Rect> hearts = isSeen ? badge->heartsBounds() : std::nullopt)
            needed.push_back({*hearts, heartsWeight});
    }
    // What somebody says is read through, as is the lesson, so the banner keeps off them as it keeps off the bar.
    for (const GameNode* node : level->balloonLayer().children()) {
        const auto* balloon = dynamic_cast<const BalloonDialog*>(node);
        if (balloon && balloon->isShown() && !balloon->isHiding() && balloon->owner)
            needed.push_back({balloon->bodyOnScreen(), barWeight});
    }
    for (Sight panel : neededOnScreen(*level, lesson)) needed.push_back({panel.box, barWeight});
    // Most of all the bar itself, which the banner must leave whole as it pops out past its size and rises away.
    for (const Rect& part : partsOnScreen()) {
        needed.push_back({Rect::fromEdges(part.x - bannerSwell, part.y - bannerSwell, part.right() + bannerSwell,
                                          part.bottom() + bannerSwell + bannerRise),
                          barWeight});
    }
    // Full size wherever that hides nothing; smaller only where it hides less.
    for (std::size_t index = 0; index < boxes.size(); ++index) {
        if (places[index].second == bannerSizes.front() && hiddenBy(boxes[index], needed) <= 0) return places[index];
    }
    return places[leastHiding(boxes, needed)];
}

double ShiftHud::barFraction(double score) const {
    const std::vector<int>& thresholds = level->shift().starScores.thresholds;
    double starsPassed = 0, before = 0;
    for (const int threshold : thresholds) {
        starsPassed += math::clamp(math::inv_lerp(score, before, threshold), 0, 1);
        before = threshold;
    }
    if (thresholds.empty()) return 0;
    return score > before ? 1 : lastStarAt * starsPassed / thresholds.size();
}

void ShiftHud::tick(double ms) {
    if (!level) return remove();
    const bool isWanted = level->isPlaying && !level->isStoryOnScreen();
    presence = math::clamp(presence + (isWanted ? ms : -ms) / slideMs, 0, 1);
    position.y = -slideDistance * (1 - math::rcurve(presence));
    visible = presence > 0;
    clockHand->rotation = 2 * pi * level->spawner.progress();
    showScore(ms);
}

void ShiftHud::showScore(double ms) {
    const int score = level->shift().result().score;
    const double step = std::max((score - shownScore) * ms / countUpMs, slowestCount * ms / 1000);
    shownScore = std::min<double>(shownScore + step, score);
    barFill->clipRect = Rect{barAt.x, barAt.y, barWidth * barFraction(shownScore), barFill->size().y};
    const std::string text = std::to_string(static_cast<int>(shownScore));
    if (text != scoreLabel->text()) scoreLabel->setText(text);
}

void ShiftHud::onStarReached(int star) {
    engine().sound().playSample("star_reached:sound");
    stars[star - 1]->animate(
        {{.scale = 1.9, .frame = earnedStar, .particle = Particle{"event_done_blast", {}, 0.5}, .duration = 160},
         {.scale = 1.1, .duration = 400, .ease = Ease::Over}});

    if (banner) banner->remove();
    banner = panel->addSprite("star" + std::to_string(star) + "_reached:game", {0, bannerY}, anchors::center);
    const auto [place, size] = clearPlaceForBanner();
    banner->position = place;
    banner->setScale(0);
    banner->animate({{.scale = size, .duration = bannerPopMs, .ease = Ease::Over},
                     {.delay = bannerShowMs, .alpha = 0, .dy = -bannerRise, .duration = bannerPopMs, .remove = true}});
}

void ShiftHud::onHeartsScored(Patient& patient, int hearts) {
    const Vec2 from = toLocal(patient.toGlobal(patient.headTop()));
    for (int i = 0; i < hearts; ++i) {
        Sprite& heart = addSprite("heart:game", from, anchors::center);
        heart.frame = patient.hearts.isGolden ? 2 : 0;
        heart.visible = false;
        heart.animate({{.delay = i * msBetweenHearts, .visible = true, .particle = Particle{"got_heart_trail"}}});
        heart.animate({{.delay = i * msBetweenHearts,
                        .jump = Jump{scoreLabel, {}, 60},
                        .duration = heartFlightMs,
                        .ease = Ease::In},
                       {.call = [this] { bumpScore(); }, .remove = true}});
    }
}

void ShiftHud::bumpScore() {
    scoreLabel->removeAllModifiers();
    scoreLabel->setScale(1.25);
    scoreLabel->animate({{.scale = 1, .duration = 180}});
}

}  // namespace cw
