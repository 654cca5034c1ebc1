#include "game/minigames/endless/HighScoreBoard.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/nodes/Sprite.h"
#include "engine/text/Label.h"
#include "engine/text/Texts.h"
#include "game/minigames/endless/NameKeyboard.h"

namespace cw {
namespace {

constexpr Vec2 listPosition{280, 350};
constexpr double rowPitch = 200;
/// A longer list is scaled down, so that its last row is no further than this below its first.
constexpr double maxListHeight = 1080;
constexpr double rowDelayMs = 100;
constexpr double highlightColor = 0x356eb9;

/// "SCORE" also stands alone before a score of its own, so a wording without a placeholder takes the number after it.
std::string scoreText(Texts& texts, double score) {
    std::string wording = texts.getText("SCORE");
    if (wording.find("%s") == std::string::npos) wording += " %s";
    return Texts::substitute(wording, {texts.toNumberString(score)});
}

Table rowLabel(std::string text, double x, std::string_view anchor) {
    return {{"setup", "outline"}, {"textScale", 100}, {"text", std::move(text)}, {"x", x}, {"anchor", anchor}};
}

}  // namespace

void HighScoreBoard::init(const Table& desc) {
    GameNode::init(desc);
    const std::size_t count = scores.entries().size();
    if (count == 0) {
        add<Label>({{"setup", "outline"},
                    {"textId", "NO_HIGHSCORES"},
                    {"textScale", 120},
                    {"anchor", "center"},
                    {"maxWidth", 1800},
                    {"layout", "screenCenter"}});
        return;
    }
    GameNode& list = add<GameNode>();
    list.position = listPosition;
    list.setScale(maxListHeight / std::max(maxListHeight, (count - 1) * rowPitch));
    for (std::size_t place = 0; place < count; ++place) addRow(list, place);
    if (!ownPlace) return;

    add<NameKeyboard>({{"name", "keyboard"}}, maxLength, [this](const std::string& typed) { showName(typed); });
    showName("");
}

void HighScoreBoard::addRow(GameNode& list, std::size_t place) {
    const HighScores::Entry& entry = scores.entries()[place];
    const double delayMs = place * rowDelayMs;
    GameNode& row = list.add<GameNode>({{"y", place * rowPitch}, {"alpha", 0}});
    row.animate({{.delay = delayMs, .alpha = 1, .duration = 200}});
    row.addSprite(
        {{"image", "golden_heart:game"}, {"frameTime", 80}, {"scale", 0.8}, {"anchor", "center"}, {"x", -180}});

    Table scoreDesc = rowLabel(scoreText(engine().texts(), entry.score.value_or(1)), 250, "right");
    scoreDesc.set("maxWidth", 350);
    const Table nameDesc = rowLabel(entry.name, 300, "left");
    row.add<Label>(scoreDesc);
    Label& nameLabel = row.add<Label>(nameDesc);
    if (place != ownPlace) return;
    nameLabels.emplace_back(nameLabel);
    highlight(row, scoreDesc, nameDesc, delayMs);
}

void HighScoreBoard::highlight(GameNode& row, const Table& scoreDesc, const Table& nameDesc, double delayMs) {
    GameNode& glow = row.add<GameNode>({{"alpha", 0}});
    const Table tint{{"color0", highlightColor}, {"color1", highlightColor}};
    glow.add<Label>(scoreDesc).setup(tint);
    nameLabels.emplace_back(glow.add<Label>(nameDesc));
    nameLabels.back()->setup(tint);
    glow.animate({{.delay = delayMs, .blink = Blink{0, 0.7, {.fade = 600}}}});

    underscore = row.add<Label>(rowLabel("_", 0, "left"));
    underscore->animate({{.blink = Blink{0, 1, {.fade = 100}}}});
}

void HighScoreBoard::showName(const std::string& typed) {
    scores.rename(*ownPlace, typed);
    for (const auto& label : nameLabels) label->setText(typed);
    const Label& nameLabel = *nameLabels.front();
    underscore->position.x = nameLabel.position.x + (typed.empty() ? 0 : nameLabel.size().x - 20);
    underscore->visible = typed.size() < maxLength;
}

}  // namespace cw
