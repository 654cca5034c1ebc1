/*
 * Fills the engine's registries of scenes and dialogs by running their script modules, and
 * supplies the layout functions that descriptions refer to by name. On a phone it then walks
 * through both registries and lays the phone's own values over the usual ones.
 */
#include "game/screens/Blueprints.h"

#include "core/Convert.h"
#include "core/TableOps.h"
#include "engine/Engine.h"
#include "engine/Modules.h"
#include "engine/scenes/SceneManager.h"
#include "game/screens/ScreenClasses.h"

namespace cw {
namespace {

constexpr std::string_view blueprintsModule = "script/scenes/Blueprints";
constexpr double fadeOverhang = 800;
constexpr int maxRows = 20;
constexpr double rowStep = 70;
constexpr double usualFirstRowY = -35;

void fillAndCentreCaption(GameNode& page, Vec2 size) {
    page.setSize(size);
    if (GameNode* caption = page.getChild("l")) caption->position = size / 2;
}

void layOutFadeCover(GameNode& cover) {
    // The overhang counts on both sides: a screen of 1920 by 1080 gets a cover of 3520 by 2680.
    fillAndCentreCaption(cover, cover.engine().unitSize() + Vec2{fadeOverhang, fadeOverhang} * 2);
}

void layOutCaptionPage(GameNode& page) {
    fillAndCentreCaption(page, page.engine().unitSize());
}

void layOutStackedRows(GameNode& page) {
    const Vec2 screen = page.engine().unitSize();
    page.setSize(screen);
    const double firstY = screen.y / 2 + fieldOf(page.extraFields, "firstRowY", usualFirstRowY);
    for (int i = 0; i < maxRows; ++i) {
        GameNode* row = page.getChild("l_" + std::to_string(i + 1));
        // Rows are numbered from l_1 without gaps, as the first missing one ends the layout. On a
        // screen 1080 high they stand at y 505, 575, 645 and so on, unless the page sets
        // firstRowY.
        if (!row) return;
        row->position = {screen.x / 2, firstY + i * rowStep};
    }
}

/// Lays every `onPhone` record, at any depth, over the description that holds it.
void applyPhoneFields(Table& desc) {
    // The table's own record goes first, so that tables which it brings in are searched as well.
    // The recursion has no other end than the depth of the tables, so none may contain itself.
    if (const TablePtr fields = desc["onPhone"].tablePtr()) table::copy_into(desc, *fields);
    desc.forEach([](const Value&, const Value& inner) {
        if (inner.isTable()) applyPhoneFields(inner.table());
    });
}

}  // namespace

void loadBlueprints(Engine& engine) {
    auto& layouts = engine.scenes().layouts;
    layouts["fadeCover"] = layOutFadeCover;
    layouts["captionPage"] = layOutCaptionPage;
    layouts["stackedRows"] = layOutStackedRows;

    addScreenLayouts(engine);

    engine.modules().dofile(blueprintsModule);
    for (const std::string& module : engine.modules().list("script/scenes")) {
        // The list includes the module that has just been run, which must not run twice.
        if (module != blueprintsModule) engine.modules().dofile(module);
    }
    if (!engine.getGlobal("isPhone").isTrue()) return;
    // This has to follow the loading, since it changes only what the registries already hold.
    for (const char* registry : {"blueprints", "dialogs"}) applyPhoneFields(engine.globals[registry].table());
}

}  // namespace cw
