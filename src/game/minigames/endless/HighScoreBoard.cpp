#include "game/minigames/endless/HighScoreBoard.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/nodes/Sprite.h"
#include "engine/text/Label.h"
#include "engine/text/Texts.h"
#include "game/minigames/endless/NameKeyboard.h"

namespace cw {
namespace {

/// The middle of the first row, in screen units; the heading stands above it.
constexpr double firstRowY = 350;
/// A row's parts are laid out in units of their own, which the list scales to fit the panel. Its middle is at 0.
constexpr double rowPitch = 130;
/// The rows are never drawn larger than their own units.
constexpr double maxListScale = 1;
constexpr double heartScale = 0.7;
/// Half the heart's picture, which is 140 wide.
constexpr double heartHalfWidth = 70 * heartScale;
/// Between the heart and the score's column.
constexpr double heartGap = 40;
/// Between the score's column and the name field.
constexpr double scoreGap = 20;
constexpr double rowDelayMs = 100;
constexpr double highlightColor = 0x356eb9;
/// The board's panel stands clear of the screen's edges and of the keyboard by this much.
constexpr double panelMargin = 24;
constexpr double panelTop = 150;
/// Between the panel's sides and the rows, clear of its border.
constexpr double panelPadding = 90;
/// Below the middle of the last row.
constexpr double panelBelowRows = 150;
constexpr double headingY = 245;
/// Room the heading keeps on either side within the panel.
constexpr double headingPadding = 80;
/// The keyboard's width in its own units: five keys of 84.
constexpr double keyboardWidth = 5 * 84;
constexpr double keyboardUnitsHigh = 10 * 84 + 70 + 100;
constexpr double keyboardRightMargin = 50;
/// The field the name is typed into reaches this far beyond the widest name on either side; its picture is 620 by
/// 124 and is stretched to the widest name and to `fieldHeight`.
constexpr Vec2 fieldPicture{620, 124};
constexpr double fieldPadding = 30;
constexpr double fieldHeight = 116;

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
    measureColumns();
    const Vec2 screen = engine().unitSize();
    // The list takes the screen's left side, up to the keyboard where there is one, and reaches down no further than
    // the screen's margin; its last row keeps its distance from that.
    const double keyboardLeft = screen.x - keyboardRightMargin - keyboardWidth * screen.y / keyboardUnitsHigh;
    const double roomAcross = (ownPlace ? keyboardLeft : screen.x) - 2 * panelMargin - 2 * panelPadding;
    const double roomBelowFirstRow = screen.y - panelMargin - panelBelowRows - firstRowY;
    const double rowsHeight = (count - 1) * rowPitch;
    const double listScale = std::min(
        {maxListScale, roomAcross / rowWidth(), rowsHeight > 0 ? roomBelowFirstRow / rowsHeight : maxListScale});

    // A run that made the list has its panel reach to the keyboard, with the rows in its middle; otherwise the panel
    // is as wide as the rows or the heading.
    Label& heading = addHeading();
    const double rowsWidth = rowWidth() * listScale + 2 * panelPadding;
    const double panelWidth =
        ownPlace ? keyboardLeft - 2 * panelMargin : std::max(rowsWidth, heading.size().x + 2 * headingPadding);
    addPanel(
        {panelWidth, std::min(firstRowY + rowsHeight * listScale + panelBelowRows, screen.y - panelMargin) - panelTop});
    heading.maxWidth = panelWidth - 2 * headingPadding;
    heading.position.x = panelMargin + panelWidth / 2;

    GameNode& list = add<GameNode>();
    list.position = {panelMargin + (panelWidth - rowWidth() * listScale) / 2 + heartHalfWidth * listScale, firstRowY};
    list.setScale(listScale);
    for (std::size_t place = 0; place < count; ++place) addRow(list, place);
    if (!ownPlace) return;

    add<NameKeyboard>({{"name", "keyboard"}}, maxLength, [this](const std::string& typed) { showName(typed); });
    showName("");
}

void HighScoreBoard::measureColumns() {
    Label& probe = add<Label>(rowLabel("", 0, "left"));
    const auto widthOf = [&](std::string text) {
        probe.setText(std::move(text));
        return probe.size().x;
    };
    scoreWidth = 0;
    for (const HighScores::Entry& entry : scores.entries())
        scoreWidth = std::max(scoreWidth, widthOf(scoreText(engine().texts(), entry.score.value_or(1))));
    // A name being typed may be as long as the keyboard lets it be, of its widest letter; otherwise the names are
    // known.
    nameWidth = 0;
    for (const HighScores::Entry& entry : scores.entries()) nameWidth = std::max(nameWidth, widthOf(entry.name));
    if (ownPlace) {
        for (const char letter : NameKeyboard::characters)
            nameWidth = std::max(nameWidth, widthOf(std::string(maxLength, letter)));
    }
    probe.remove();
}

double HighScoreBoard::nameLeft() const {
    return heartHalfWidth + heartGap + scoreWidth + scoreGap + fieldPadding;
}

double HighScoreBoard::rowWidth() const {
    return heartHalfWidth + nameLeft() + nameWidth + fieldPadding;
}

Label& HighScoreBoard::addHeading() {
    // A run that made the list is asked for its name; otherwise the heading says what the list is.
    return add<Label>({{"name", "heading"},
                       {"setup", "outline"},
                       {"textId", ownPlace ? "HIGHSCORE_NAME_PROMPT" : "HIGHSCORES_HEADING"},
                       {"textScale", 70},
                       {"anchor", "center"},
                       {"y", headingY}});
}

void HighScoreBoard::addPanel(Vec2 size) {
    GameNode& panel = newChild(engine().globals["blueprints"]["default_painter"].table());
    panel.name = "panel";
    panel.position = {panelMargin, panelTop};
    panel.setSize(size);
    panel.alpha = 0;
    panel.animate({{.alpha = 1, .duration = 200}});
    panel.sendToBack();
}

void HighScoreBoard::addRow(GameNode& list, std::size_t place) {
    const HighScores::Entry& entry = scores.entries()[place];
    const double delayMs = place * rowDelayMs;
    GameNode& row = list.add<GameNode>({{"y", place * rowPitch}, {"alpha", 0}});
    row.animate({{.delay = delayMs, .alpha = 1, .duration = 200}});
    row.addSprite({{"image", "golden_heart:game"}, {"frameTime", 80}, {"scale", heartScale}, {"anchor", "center"}});

    // Every score is drawn at the one size, right-aligned in a column as wide as the widest, and every name likewise.
    const double scoreRight = heartHalfWidth + heartGap + scoreWidth;
    Table scoreDesc = rowLabel(scoreText(engine().texts(), entry.score.value_or(1)), scoreRight, "right");
    Table nameDesc = rowLabel(entry.name, nameLeft(), "left");
    nameDesc.set("maxWidth", nameWidth);
    row.add<Label>(scoreDesc);
    Label& nameLabel = row.add<Label>(nameDesc);
    if (place != ownPlace) return;
    Sprite& field = row.addSprite(
        {{"name", "name_field"}, {"image", "name_field:secret"}, {"anchor", "left"}, {"x", nameLeft() - fieldPadding}});
    field.scale = {(nameWidth + 2 * fieldPadding) / fieldPicture.x, fieldHeight / fieldPicture.y};
    field.moveBehind(nameLabel);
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
    underscore = row.add<Label>(cursor);
    underscore->animate({{.blink = Blink{0, 1, {.fade = 100}}}});
}

void HighScoreBoard::showName(const std::string& typed) {
    scores.rename(*ownPlace, typed);
    for (const auto& label : nameLabels) label->setText(typed);
    const Label& nameLabel = *nameLabels.front();
    // It follows the last letter with a little gap, clear of that letter's outline.
    underscore->position.x =
        nameLabel.position.x + (typed.empty() ? 0 : nameLabel.size().x + 0.05 * nameLabel.textLayout().size);
    underscore->visible = typed.size() < maxLength;
}

}  // namespace cw
