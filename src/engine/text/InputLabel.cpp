/*
 * Edits one line of text by running every change through `setText`, which filters it and has
 * `showText` refit the label and move the caret behind it. Keys arrive through a handler that
 * `focus` installs in the scene manager. That handler holds the only lasting reference to a token,
 * so replacing the handler is what ends a field's focus.
 */
#include "engine/text/InputLabel.h"

#include <algorithm>

#include "core/ClassInfo.h"
#include "core/Utf8.h"
#include "engine/Engine.h"
#include "engine/scenes/SceneManager.h"
#include "engine/text/Label.h"
#include "platform/Window.h"

namespace cw {
namespace {

constexpr double barWidth = 4;
constexpr double caretGap = 3;

bool isControl(char32_t character) {
    return character < U' ' || (character >= 0x7f && character < 0xa0);
}

}  // namespace

void InputLabel::describe(ClassInfo<InputLabel>& info) {
    info.property("text", &InputLabel::text, &InputLabel::setText);
    info.field("maxLength", &InputLabel::maxLength);
    info.field("maxWidth", &InputLabel::maxWidth);
    info.field("padding", &InputLabel::padding);
    info.field("cursorImage", &InputLabel::cursorImage);
    info.field("cursorY", &InputLabel::cursorY);
    info.field("cursorOnTime", &InputLabel::cursorOnTime);
    info.field("cursorOffTime", &InputLabel::cursorOffTime);
}

void InputLabel::init(const Table& desc) {
    Sprite::init(desc);
    label = add<Label>(fieldOf(desc, "label", Table{{"setup", "txt40"}}));
    label->anchor = anchors::left;

    caret = addSprite(cursorImage, {}, cursorY ? anchors::topLeft : anchors::left);
    if (cursorImage.empty()) {
        caret->drawMode = DrawMode::Color;
        caret->color = label->letters.color;
        // Even an empty text is laid out as one line, so the bar gets a height before anything is
        // typed.
        caret->setSize({barWidth, label->size().y});
    }
    showText();
    focus();
}

void InputLabel::setText(std::string_view newText) {
    std::u32string characters = decodeUtf8(newText);
    std::erase_if(characters, isControl);
    // Cutting before encoding counts characters, not bytes, and never splits a UTF-8 sequence.
    typed = encodeUtf8(characters.substr(0, std::max(maxLength, 0)));
    blinkTime = 0;
    // The text can be set before `init` has made the label; `init` then shows it.
    if (label) showText();
}

void InputLabel::focus() {
    const auto field = std::make_shared<const Handle<InputLabel>>(*this);
    focusToken = field;
    engine().scenes().keyboardFocus = [field](const InputEvent& event) {
        return *field && (*field)->handleKeyboard(event);
    };
    engine().window().setTextInput(true);
    blinkTime = 0;
}

bool InputLabel::onClick() {
    focus();
    return true;
}

void InputLabel::tick(double ms) {
    Sprite::tick(ms);
    // With 400 on and 400 off, 790 plus 20 wraps to 10, so the caret shows again.
    blinkTime = std::fmod(blinkTime + ms, cursorOnTime + cursorOffTime);
    caret->visible = hasFocus() && blinkTime < cursorOnTime;
}

void InputLabel::onRemove() {
    // Without this test, removing an unfocused field would take the keyboard from the one that has
    // it.
    if (hasFocus()) {
        engine().scenes().keyboardFocus = nullptr;
        engine().window().setTextInput(false);
    }
    Sprite::onRemove();
}

bool InputLabel::handleKeyboard(const InputEvent& event) {
    if (!isShown()) return false;
    if (event.type == InputEvent::Type::Text) {
        setText(typed + event.text);
        return true;
    }
    if (event.key == Key::Backspace) eraseLastCharacter();
    if (event.key == Key::Enter) sendCommand(name, *this);
    return event.type == InputEvent::Type::KeyDown && event.key != Key::Escape;
}

void InputLabel::eraseLastCharacter() {
    // Decoding first removes a whole character, however many bytes it takes.
    std::u32string characters = decodeUtf8(typed);
    if (!characters.empty()) characters.pop_back();
    setText(encodeUtf8(characters));
}

void InputLabel::showText() {
    const Rect box = localBounds();
    const double room = box.width - 2 * padding;
    // A box 300 wide with a padding of 30 leaves 240; a `maxWidth` of 200 lowers that to 200.
    // Where the padding leaves no room, `maxWidth` alone decides.
    label->maxWidth = room > 0 ? std::min(room, maxWidth.value_or(room)) : maxWidth;
    label->position = {box.x + padding, box.center().y};
    label->setText(typed);
    // Comes last, since the label's width depends on the limit and text just set.
    caret->position = label->position + Vec2{label->size().x + caretGap, cursorY.value_or(0)};
}

}  // namespace cw
