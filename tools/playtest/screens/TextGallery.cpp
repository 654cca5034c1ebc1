/*
 * Fills one gallery page with text: the styles run down the left side, and cards with longer
 * samples down the right. Both columns stack by measured height, so a label gets its text before
 * the next y is worked out.
 */
#include "playtest/screens/TextGallery.h"

#include "engine/nodes/Sprite.h"
#include "engine/text/Label.h"
#include "game/Game.h"
#include "playtest/screens/Gallery.h"

namespace cw::playtest {
namespace {

constexpr double margin = 40;
constexpr double sampleLeft = 1180;
constexpr double sampleWidth = 780;

constexpr std::array samples{
    "The quick doctor wraps a long line by its words, and To AVoid gaps it kerns.",
    "Größe, déjà vu, ¿mañana?, zażółć gęślą jaźń… it’s 12,345 points!",
    "Пациент ждёт лекарство. Отнесите его к кровати, пока он не ушёл!",
    "患者さんがベッドで待っています。お薬を「トレイ」にのせて、急いで届けましょう！",
    "환자가 침대에서 기다리고 있어요. 약을 쟁반에 담아 어서 가져다주세요!",
};

void addStyles(GameNode& page, const Table& setups) {
    double y = margin / 2;
    for (const auto& [name, style] : setups.fields()) {
        // Setups without a numeric text size describe something other than a text style.
        if (!style["textSize"].isNumber()) continue;
        Label& label = page.add<Label>({{"setup", name}, {"x", margin}, {"y", y}, {"anchor", "topLeft"}});
        label.setText(name.string() + " Play 128");
        // The step is a little less than the label's height, which packs the list slightly
        // tighter.
        y += label.size().y * 0.98;
    }
}

/// Gives the y below the card.
double addCard(GameNode& page, double y, Table desc) {
    constexpr double padding = 20;
    Sprite& card = page.add<Sprite>({{"draw", "color"}, {"color", 0xfff6e5}, {"x", sampleLeft}, {"y", y}});
    desc.setDefault("setup", "txt40");
    desc.set("maxWidth", sampleWidth);
    Label& label = card.add<Label>(desc);
    label.position = {padding, padding};
    // The card is sized after its label, whose height depends on the wrapping. Text 50 high gives
    // a card of 820 by 90, and the next one starts 110 below this one's top.
    card.setSize({sampleWidth + 2 * padding, label.size().y + 2 * padding});
    return y + card.size().y + padding;
}

}  // namespace

void openTextGallery(Game& game) {
    GameNode& page = openGalleryPage(game, Color::hex(0x6cc5b9));
    addStyles(page, game.globals["setups"].table());

    double y = margin;
    for (const char* sample : samples) y = addCard(page, y, {{"text", sample}, {"wrapStyle", "word"}});
    // Without a wrap style the line has to shrink; the next card limits a larger style to two
    // lines instead.
    y = addCard(page, y, {{"text", "One line that shrinks until it fits the width of its card"}});
    y = addCard(page, y, {{"text", samples[0]}, {"setup", "txt55"}, {"wrapStyle", "word"}, {"maxLineCount", 2}});
    y = addCard(page, y, {{"text", "Centred lines,\nbroken by hand"}, {"align", "center"}});
    addCard(page, y, {{"text", "Счёт スコア 得点 점수"}, {"setup", "outline60"}, {"color0", 0xffd34e}});
}

}  // namespace cw::playtest
