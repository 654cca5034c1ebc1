#include "playtest/screens/WidgetGallery.h"

#include "engine/nodes/Button.h"
#include "engine/scenes/Scene.h"
#include "engine/text/InputLabel.h"
#include "engine/text/Label.h"
#include "game/Game.h"
#include "playtest/screens/Gallery.h"

namespace cw::playtest {
namespace {

constexpr double columnX = 560;
constexpr double rowHeight = 160;

Button& addButton(GameNode& page, const Value& style, const Value& caption, double y) {
    return page.add<Button>({{"setup", style}, {"text", caption}, {"anchor", "center"}, {"x", columnX}, {"y", y}});
}

void openDialog(Scene& scene) {
    Dialog& dialog = scene.openDialog({{"width", 700}, {"height", 500}, {"modal", false}, {"movable", true}});
    dialog.add<Label>({{"setup", "shadow60"}, {"text", "A dialog"}});
}

}  // namespace

void openWidgetGallery(Game& game) {
    GameNode& page = openGalleryPage(game, Color::hex(0xc4e8de));
    double y = 0;
    for (const auto& [name, style] : game.globals["setups"].table().fields()) {
        if (style["label"].isTable()) addButton(page, name, style["image"].isAbsent() ? name : "Play", y += rowHeight);
    }
    addButton(page, "txt_btn", "Disabled", y += rowHeight).enabled = false;
    page.add<InputLabel>({{"image", "inputlabel:default"},
                          {"cursorImage", "caret:default"},
                          {"text", "ambrel@example.org"},
                          {"x", 60},
                          {"y", y + rowHeight}});
    openDialog(*page.scene());
}

}  // namespace cw::playtest
