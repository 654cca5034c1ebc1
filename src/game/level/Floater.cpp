#include "game/level/Floater.h"

#include <algorithm>

#include "core/Convert.h"
#include "core/Curves.h"
#include "engine/Engine.h"
#include "engine/nodes/Sprite.h"
#include "engine/sound/SoundManager.h"
#include "engine/text/Label.h"
#include "engine/text/Texts.h"
#include "game/level/BaseLevel.h"

namespace cw {
namespace {

constexpr double fullScale = 1.7;
constexpr double rise = 130;
constexpr double popMs = 220;
constexpr double riseMs = 1500;
constexpr double fadeMs = 350;
constexpr double screenMargin = 20;
/// Floaters of a group that stand nearer to each other than this start at least this long apart.
constexpr double crowdedDistance = 300;
constexpr double turnMs = 700;
constexpr Vec2 coinLeap{70, -120};
constexpr double coinMs = 360;

}  // namespace

void Floater::init(const Table& desc) {
    GameNode::init(desc);
    const Table style = engine().globals["floaters"]["generic"].table();
    name = fieldOf<std::string>(look, "name");
    position = makePoint(look);
    addLines(style);
    keepOnScreen();

    const double delay = std::max(fieldOf(look, "delayBeforeFloaterStarts", 0.0), waitForGroup());
    age = -delay;
    setScale(0);
    animate({{.delay = delay, .call = [this, style] { start(style); }},
             {.scale = fullScale, .duration = popMs, .ease = Ease::Over},
             {.together = {{.dy = -rise, .duration = riseMs, .ease = Ease::Out},
                           {.delay = riseMs - fadeMs, .alpha = 0, .duration = fadeMs}},
              .remove = true}});
}

void Floater::addLines(const Table& style) {
    Texts& texts = engine().texts();
    const auto textSize = fieldOf<double>(style, "textSize");
    const Value& score = look.has("score") ? look["score"] : look["bonusScore"];
    const Value& colors =
        score == Value(0) ? engine().globals["floaters"]["zeroScoreFloaterColor"] : style["fontColor"];
    const auto textId = fieldOf<std::string>(look, "textId");
    addLine(textId.empty() ? fieldOf<std::string>(look, "text") : texts.format(textId, {score}), colors, textSize);

    if (!look.has("bonusScore")) return;
    const Value& bonusId = look["bonus"]["textId"].isString() ? look["bonus"]["textId"] : style["bonus"]["textId"];
    addLine(texts.format(bonusId.string(), {look["bonusScore"]}), style["bonus"]["fontColor"], textSize);
}

void Floater::addLine(const std::string& text, const Value& colors, double textSize) {
    if (text.empty()) return;
    const auto align = fieldOf<std::string>(look, "align", "center");
    Label& line = add<Label>({{"text", text}, {"textSize", textSize}, {"anchor", align}, {"y", linesHeight}});
    line.letters.color = toColor(colors.table().at(1));
    line.outline.color = toColor(colors.table().at(2));
    linesHeight += line.size().y;
    linesWidth = std::max(linesWidth, line.size().x);
}

void Floater::keepOnScreen() {
    const Rect room = ancestor<BaseLevel>()->camera.visibleRect().grown(-screenMargin);
    const double halfWidth = linesWidth * fullScale / 2;
    position.x = math::clamp(position.x, room.x + halfWidth, room.right() - halfWidth);
    position.y = math::clamp(position.y, room.y + rise, room.bottom() - linesHeight * fullScale);
}

double Floater::waitForGroup() const {
    double wait = 0;
    for (const GameNode* sibling : parent()->children()) {
        const auto* other = dynamic_cast<const Floater*>(sibling);
        if (!other || other == this || other->name != name) continue;
        if (math::distance(other->position, position) < crowdedDistance) wait = std::max(wait, turnMs - other->age);
    }
    return wait;
}

void Floater::start(const Table& style) {
    const Value& score = look.has("score") ? look["score"] : look["bonusScore"];
    if (!score.isNumber() || score.number() <= 0) return;
    const auto sounds = fieldOf<std::vector<std::string>>(style, "sounds");
    if (!sounds.empty()) engine().sound().playSample(engine().decorationRandom.pick(sounds));
    jumpCoin(style["coinJump"]);
}

void Floater::jumpCoin(const Value& coinJump) {
    Sprite& coin = parent()->addSprite("coin:game", position, anchors::center);
    coin.moveBehind(*this);
    coin.animate({{.particle = Particle{coinJump["tailEffect"].string()}}});
    coin.animate({{.dx = 2 * coinLeap.x, .duration = 2 * coinMs}});
    coin.animate({{.dy = coinLeap.y - rise, .duration = coinMs, .ease = Ease::Out},
                  {.alpha = 0, .dy = -coinLeap.y, .duration = coinMs, .ease = Ease::In, .remove = true}});
}

}  // namespace cw
