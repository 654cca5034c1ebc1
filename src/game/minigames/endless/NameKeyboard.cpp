/*
 * Lays out a grid of buttons that edit one string and reports that string after each press. init()
 * makes the keys, addKey() places each by its number and ties its edit to the report, and layout()
 * fits the whole to the screen's height.
 */
#include "game/minigames/endless/NameKeyboard.h"

#include <utility>

#include "engine/Engine.h"
#include "engine/nodes/Button.h"
#include "engine/text/Label.h"

namespace cw {
namespace {

// HighScoreBoard.cpp repeats the grid, pitch and margins in constants of its own to keep its panel
// clear of the keys, so both have to change together.
constexpr std::size_t columns = 5;
constexpr std::size_t rows = 10;
constexpr double keySize = 80;
constexpr double keyPitch = 84;
constexpr double topMargin = 100;
constexpr double bottomMargin = 70;
constexpr double rightMargin = 50;

}  // namespace

void NameKeyboard::init(const Table& desc) {
    GameNode::init(desc);
    for (std::size_t place = 0; place < characters.size(); ++place) {
        const std::string character(1, characters[place]);
        // A space has no letter to show, so its key carries the mark of one.
        const bool isSpace = character == " ";
        GameNode& key =
            addKey(place, "key_" + character, isSpace ? "space:secret" : "letter:secret", [this, character] {
                if (typed.size() < maxLength) typed += character;
            });
        if (isSpace) continue;
        key.add<Label>({{"setup", "txt"},
                        {"text", character},
                        {"textScale", 50},
                        {"color0", 0xffffff},
                        {"anchor", "center"},
                        {"x", keySize / 2},
                        {"y", keySize / 2}});
    }
    // The 48 characters take places 0 to 47, so this key lands in row 9, column 3, within the
    // grid's 50 places.
    addKey(characters.size(), "backspace", "backspace:secret", [this] {
        if (!typed.empty()) typed.pop_back();
    });
}

GameNode& NameKeyboard::addKey(std::size_t place, const std::string& keyName, std::string_view image,
                               Handler<void()> edit) {
    const std::size_t column = place % columns, row = place / columns;
    auto& key = add<Button>({{"setup", "btn"},
                             {"name", keyName},
                             {"image", image},
                             {"downScale", 0.9},
                             {"x", column * keyPitch},
                             {"y", row * keyPitch}});
    // The report goes out even when the edit changed nothing, as with a letter after a full name.
    key.handlers.onClick = [this, edit = std::move(edit)] {
        edit();
        onChange(typed);
    };
    return key;
}

void NameKeyboard::layout() {
    // At a height of 1515 units the scale is 1515 / 1010 = 1.5, and the keys take 630 units
    // across.
    setScale(engine().getUnitHeight() / (rows * keyPitch + bottomMargin + topMargin));
    position = {engine().getUnitWidth() - rightMargin - columns * keyPitch * scale.x, topMargin};
}

}  // namespace cw
