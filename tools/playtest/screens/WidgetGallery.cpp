/*
 * Puts the widgets on one gallery page: a column of buttons made from the game's setups, a
 * disabled button and a text field below them, and a movable dialog to the right. A running y
 * places the column, so it grows with the number of button setups.
 */
#include "playtest/screens/WidgetGallery.h"

#include "engine/nodes/Button.h"
#include "engine/scenes/Scene.h"
#include "engine/text/InputLabel.h"
#include "engine/text/Label.h"
#include "game/Game.h"
#include "playtest/screens/Gallery.h"

namespace cw::playtest {
namespace {

constexpr double columnX = 60;
constexpr double rowHeight = 160;

// The style is the name of a setup, not its table.
Button& addButton(GameNode& page, const Value& style, const Value& caption, double y) {
    return page.add<Button>({{"setup", style}, {"text", caption}, {"anchor", "left"}, {"x", columnX}, {"y", y}});
}

void openDialog(Scene& scene) {
    // The nine pieces go row by row from the top left, as the list part of the table; the class is
    // then set on the same table as a named field.
    Table painter = Table::listOf({"border_top_left", "border_top_center", "border_top_right", "border_center_left",
                                   "center_background", "border_center_right", "border_bottom_left",
                                   "border_bottom_center", "border_bottom_right"});
    painter.set("class", "DialogPainterEx");
    Dialog& dialog = scene.openDialog({{"painter", painter},
                                       {"width", 560},
                                       {"height", 500},
                                       {"modal", false},
                                       {"doDarkenBackground", false},
                                       {"movable", true},
                                       {"autoCenter", false}});
    // Moves the dialog by the gap between the wanted centre and the present one, so its anchor
    // does not matter. In a scene 2048 wide the centre ends up at (1624, 500).
    dialog.position += Vec2{scene.size().x / 2 + 600, 500} - dialog.bounds().center();
    // The children are placed within the dialog, so their middle is taken from its local bounds.
    const Vec2 middle = dialog.localBounds().center();
    dialog.add<Label>({{"setup", "shadow60"}, {"text", "Drag me"}, {"anchor", "center"}}).position =
        middle - Vec2{0, 90};
    dialog.add<Button>({{"setup", "txt_pink_btn"}, {"name", "close"}, {"text", "Close"}, {"anchor", "center"}})
        .position = middle + Vec2{0, 70};
}

}  // namespace

void openWidgetGallery(Game& game) {
    GameNode& page = openGalleryPage(game, Color::hex(0xc4e8de));
    double y = 0;
    for (const auto& [name, style] : game.globals["setups"].table().fields()) {
        // A setup with a label table counts as a button. One without an image shows its own name,
        // the others "Play". The y moves on for buttons alone, so the first is at 160 and skipped
        // setups leave no gap.
        if (style["label"].isTable()) addButton(page, name, style["image"].isAbsent() ? name : "Play", y += rowHeight);
    }
    addButton(page, "txt_btn", "Disabled", y += rowHeight).enabled = false;
    page.add<InputLabel>({{"image", "inputlabel:default"},
                          {"cursorImage", "caret:default"},
                          {"text", "ambrel@example.org"},
                          {"x", columnX},
                          {"y", y + rowHeight}});
    openDialog(*page.scene());
}

}  // namespace cw::playtest
