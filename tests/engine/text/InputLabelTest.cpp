/*
 * Types into text fields through simulated keys and taps, and checks which characters are kept and
 * which field receives them as focus moves or fields are removed.
 */
#include "engine/text/InputLabel.h"

#include "support/EngineTest.h"

namespace cw {
namespace {

class InputLabelTest : public EngineTest {
protected:
    InputLabel& addField(double y) {
        return scene().add<InputLabel>({{"width", 600}, {"height", 100}, {"y", y}, {"maxLength", 6}});
    }
};

TEST_F(InputLabelTest, TypesAndErasesWholeCharacters) {
    const InputLabel& field = addField(0);
    // Erasing in an empty field must do nothing.
    pressKey(Key::Backspace);
    type("a\n日");
    type("é");
    pressKey(Key::Backspace);
    EXPECT_EQ(field.text(), "a日");
    type("1234567");
    // The limit of 6 counts characters, not bytes: two are there, so four digits fit and 567 is
    // dropped.
    EXPECT_EQ(field.text(), "a日1234");
}

TEST_F(InputLabelTest, TheKeyboardGoesToTheFieldThatWasClickedLast) {
    InputLabel& first = addField(0);
    InputLabel& second = addField(200);
    // Nothing was tapped yet, so the field added last has the keyboard.
    type("b");
    tap(first);
    type("a");
    EXPECT_EQ(second.text(), "b");
    EXPECT_FALSE(second.hasFocus());

    second.remove();
    run(frameMs);
    type("a");
    EXPECT_EQ(first.text(), "aa");

    first.remove();
    // Checked without running a frame, so the focus must be cleared at the removal itself.
    EXPECT_FALSE(engine.scenes().keyboardFocus);
}

}  // namespace
}  // namespace cw
