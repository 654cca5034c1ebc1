#include "game/screens/ChallengeCard.h"

#include "core/Curves.h"
#include "engine/Engine.h"
#include "engine/nodes/Sprite.h"
#include "engine/sound/SoundManager.h"
#include "engine/text/Label.h"
#include "engine/text/Texts.h"
#include "game/challenges/ChallengeManager.h"
#include "game/screens/Flourishes.h"

namespace cw {
namespace {

constexpr Vec2 barPosition{112, 82};
constexpr double textWidth = 396;
/// The middle of one line of the task, and of two; two are set closer, and higher, to keep clear of the bar.
constexpr double oneLineY = 43;
constexpr double twoLinesY = 38;
constexpr double oneLineHeight = 32;
constexpr double twoLineHeight = 26;
/// Halvings of the range in which the task's lines are balanced, to within about a unit.
constexpr int balancingSteps = 8;
constexpr double catchUpMs = 120;
constexpr double warningPeriodMs = 400;
constexpr Color usualFill = Color::hex(0x7fd4ff);
constexpr Color warningFill = Color::hex(0xff6b6b);
constexpr Color spent = Color::hex(0xb9b0c4);

}  // namespace

void ChallengeCard::init(const Table& desc) {
    GameNode::init(desc);
    addSprite("challenge_card:game");
    prize = addSprite(manager->awardsDiamond() ? "diamond:game" : "star:game", {62, 62}, anchors::center);
    task = add<Label>({{"name", "challengeTask"},
                       {"setup", "txt32"},
                       {"textSize", 29},
                       {"x", barPosition.x + 2},
                       {"y", oneLineY},
                       {"anchor", "left"},
                       {"wrapStyle", "word"},
                       {"maxWidth", textWidth},
                       {"maxLineCount", 2},
                       {"lineHeight", oneLineHeight}});
    fill = addSprite("challenge_fill:game", barPosition);
    tally = add<Label>({{"setup", "outline30"}, {"anchor", "center"}, {"maxWidth", fill->size().x - 24}});
    tally->position = fill->bounds().center();
}

void ChallengeCard::tick(double ms) {
    const Challenge* challenge = manager ? manager->challenge() : nullptr;
    visible = challenge;
    if (!challenge) return;
    Texts& texts = engine().texts();
    if (std::exchange(shownTextRevision, texts.revision()) != texts.revision()) {
        task->setText(challenge->description(texts));
        task->maxWidth = textWidth;
        task->lineHeight = oneLineHeight;
        const bool isTwoLines = task->textLayout().lines.size() > 1;
        task->lineHeight = isTwoLines ? twoLineHeight : oneLineHeight;
        task->position.y = isTwoLines ? twoLinesY : oneLineY;
        if (isTwoLines) balanceLines();
    }
    showProgress(*challenge, ms);
    if (std::exchange(shownState, challenge->state()) != challenge->state())
        showOutcome(shownState == Challenge::State::Won);
}

void ChallengeCard::balanceLines() {
    // The narrowest box that still takes the text in two lines at the same size evens them out, so that no word is
    // left alone on the second.
    const double size = task->textLayout().size;
    double fits = textWidth, tooNarrow = textWidth / 2;
    for (int step = 0; step < balancingSteps; ++step) {
        const double width = (fits + tooNarrow) / 2;
        task->maxWidth = width;
        const TextLayout& tried = task->textLayout();
        (tried.lines.size() <= 2 && tried.size >= size ? fits : tooNarrow) = width;
    }
    task->maxWidth = fits;
}

void ChallengeCard::showProgress(const Challenge& challenge, double ms) {
    ageMs += ms;
    const bool isOpen = challenge.state() == Challenge::State::Open;
    const bool isWon = challenge.state() == Challenge::State::Won;
    shownProgress = math::lerp(std::exp(-ms / catchUpMs), isWon ? 1 : challenge.progress(), shownProgress);
    fill->clipRect = Rect{barPosition.x, barPosition.y, fill->size().x * shownProgress, fill->size().y};
    const double alarm = isOpen && challenge.isInDanger() ? math::ncurve(math::mod(ageMs / warningPeriodMs, 1)) : 0;
    fill->color = isOpen || isWon ? math::lerp(alarm, usualFill, warningFill) : spent;

    // A tick alone would promise the diamond, which the first star has yet to earn.
    const std::string figures =
        manager->isWaitingForStar() ? engine().texts().getText("DIAMOND_NEEDS_STAR") : challenge.tally();
    if (figures == tally->text()) return;
    tally->setText(figures);
    tally->animate({{.scale = 1.35, .duration = 70}, {.scale = 1, .duration = 160}});
}

void ChallengeCard::showOutcome(bool isWon) {
    // A loss is marked as plainly as a win, or it passes unseen in the corner while the player is busy.
    const double markDelayMs = isWon ? 300 : 120;
    Sprite& mark =
        addSprite(isWon ? "tick_mark:game" : "cross_mark:game", prize->position + Vec2{28, 30}, anchors::center);
    mark.animate({{.scale = 0}, {.delay = markDelayMs, .scale = 0.65, .duration = 220, .ease = Ease::Over}});
    if (!isWon) {
        engine().sound().playSample("minigame_wrong:sound");
        shake(*this);
        prize->animate({{.alpha = 0.35, .scale = 0.8, .color = spent, .duration = 400}});
        task->animate({{.alpha = 0.45, .duration = 400}});
        return;
    }
    engine().sound().playSample("golden_heart:sound");
    prize->animate({{.scale = 1.7, .particle = Particle{"flashing"}, .duration = 160, .ease = Ease::Out},
                    {.scale = 1.1, .duration = 260, .ease = Ease::InOut}});
}

}  // namespace cw
