#pragma once

#include "engine/nodes/Sprite.h"

namespace cw {

class Label;
struct InputEvent;

/// A field for one line of typed text, over its image. It takes the keyboard when it is built and when it is clicked.
/// Enter sends its name as a command. The description's `label` is the style of the text.
class InputLabel : public Sprite {
public:
    static void describe(ClassInfo<InputLabel>& info);
    InputLabel() { clickable = true; }
    void init(const Table& desc) override;

    const std::string& text() const { return typed; }
    /// Control characters, and whatever goes beyond `maxLength`, are left out.
    void setText(std::string_view newText);

    /// Takes the keyboard from whichever field has it.
    void focus();
    bool hasFocus() const { return !focusToken.expired(); }
    bool onClick() override;

    /// In characters.
    int maxLength = 254;
    /// The most room that the text takes; a longer one is shrunk.
    std::optional<double> maxWidth;
    /// From the field's edges to the text.
    double padding = 30;
    /// Where it is empty, the caret is a plain bar.
    std::string cursorImage;
    /// From the middle of the line to the caret's top. Where absent, the caret is centred.
    std::optional<double> cursorY;
    double cursorOnTime = 400;
    double cursorOffTime = 400;

protected:
    void tick(double ms) override;
    void onRemove() override;

private:
    bool handleKeyboard(const InputEvent& event);
    void eraseLastCharacter();
    void showText();

    std::string typed;
    Handle<Label> label;
    Handle<Sprite> caret;
    double blinkTime = 0;
    /// Owned by the keyboard handler, so it expires when another takes its place.
    std::weak_ptr<const void> focusToken;
};

}  // namespace cw
