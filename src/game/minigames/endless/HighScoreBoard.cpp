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
/// A longer list is scaled down, so that its last row is no further than this below its first, and less on a screen
/// too short for that.
constexpr double maxListHeight = 1080;
constexpr double rowDelayMs = 100;
constexpr double highlightColor = 0x356eb9;
/// The board's panel stands clear of the screen's edges and of the keyboard by this much.
constexpr double panelMargin = 24;
constexpr double panelTop = 150;
/// Below the middle of the last row.
constexpr double panelBelowRows = 150;
constexpr double headingY = 245;
/// The keyboard's width in its own units: five keys of 84.
constexpr double keyboardWidth = 5 * 84;
constexpr double keyboardUnitsHigh = 10 * 84 + 70 + 100;
constexpr double keyboardRightMargin = 50;
/// The field the name is typed into, around the name label of the run's row; its picture is 620 by 124. The name
/// typed into it is drawn smaller than the other rows' names, so that the longest fits inside it with a margin.
constexpr Vec2 fieldPosition{270, -62};
constexpr double typedNameScale = 72;
constexpr double typedNameWidth = 540;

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
    // The panel may reach down no further than the screen's margin, and its last row keeps its distance from that.
    const double roomBelowFirstRow = engine().unitSize().y - panelMargin - panelBelowRows - listPosition.y;
    const double listHeight = std::min(maxListHeight, roomBelowFirstRow);
    const double listScale = listHeight / std::max(listHeight, (count - 1) * rowPitch);
    addPanel(listPosition.y + (count - 1) * rowPitch * listScale + panelBelowRows);
    GameNode& list = add<GameNode>();
    list.position = listPosition;
    list.setScale(listScale);
    for (std::size_t place = 0; place < count; ++place) addRow(list, place);
    if (!ownPlace) return;

    add<NameKeyboard>({{"name", "keyboard"}}, maxLength, [this](const std::string& typed) { showName(typed); });
    showName("");
}

void HighScoreBoard::addPanel(double bottom) {
    // The list's place is fixed; the panel behind it reaches to the keyboard, which takes the screen's right side.
    const Vec2 screen = engine().unitSize();
    const double keyboardLeft = screen.x - keyboardRightMargin - keyboardWidth * screen.y / keyboardUnitsHigh;
    GameNode& panel = newChild(engine().globals["blueprints"]["default_painter"].table());
    panel.name = "panel";
    panel.position = {panelMargin, panelTop};
    panel.setSize({keyboardLeft - 2 * panelMargin, std::min(bottom, screen.y - panelMargin) - panelTop});
    panel.alpha = 0;
    panel.animate({{.alpha = 1, .duration = 200}});

    // A run that made the list is asked for its name; otherwise the heading says what the list is.
    add<Label>({{"name", "heading"},
                {"setup", "outline"},
                {"textId", ownPlace ? "HIGHSCORE_NAME_PROMPT" : "HIGHSCORES_HEADING"},
                {"textScale", 70},
                {"anchor", "center"},
                {"maxWidth", panel.size().x - 160},
                {"x", panel.position.x + panel.size().x / 2},
                {"y", headingY}});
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
    Table nameDesc = rowLabel(entry.name, 300, "left");
    if (place == ownPlace) {
        nameDesc.set("textScale", typedNameScale);
        nameDesc.set("maxWidth", typedNameWidth);
    }
    row.add<Label>(scoreDesc);
    Label& nameLabel = row.add<Label>(nameDesc);
    if (place != ownPlace) return;
    row.addSprite(
           {{"name", "name_field"}, {"image", "name_field:secret"}, {"x", fieldPosition.x}, {"y", fieldPosition.y}})
        .moveBehind(nameLabel);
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

    Table cursor = rowLabel("_", 0, "left");
    cursor.set("name", "underscore");
    cursor.set("textScale", typedNameScale);
    underscore = row.add<Label>(cursor);
    underscore->animate({{.blink = Blink{0, 1, {.fade = 100}}}});
}

void HighScoreBoard::showName(const std::string& typed) {
    scores.rename(*ownPlace, typed);
    for (const auto& label : nameLabels) label->setText(typed);
    const Label& nameLabel = *nameLabels.front();
    underscore->position.x = nameLabel.position.x + (typed.empty() ? 0 : nameLabel.size().x - 0.2 * typedNameScale);
    underscore->visible = typed.size() < maxLength;
}

}  // namespace cw
