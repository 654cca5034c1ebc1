/*
 * Makes screens known to the engine by name. One function enters scenes, dialogs and a few nodes
 * in the class registry, each with its base class; the other stores named layout handlers with the
 * scene manager. Those handlers come from two helpers: one pins a node to a point of the screen,
 * the other scales a dialog to the screen's shape and then centres it. Both read the screen's size
 * anew on every call, so a handler can be run again after the size changes.
 */
#include "game/screens/ScreenClasses.h"

#include "core/ClassRegistry.h"
#include "engine/Engine.h"
#include "engine/scenes/SceneManager.h"
#include "game/screens/DayScene.h"
#include "game/screens/DiamondScene.h"
#include "game/screens/GameplayUnlockedDialog.h"
#include "game/screens/LevelDoneDialog.h"
#include "game/screens/LevelStartDialog.h"
#include "game/screens/LoadingScene.h"
#include "game/screens/MapScene.h"
#include "game/screens/PictureDialogs.h"
#include "game/screens/SettingsDialog.h"
#include "game/screens/ShiftClosedDialog.h"
#include "game/screens/ShopScene.h"
#include "game/screens/Slider.h"
#include "game/screens/SplashScene.h"
#include "game/screens/TitleScene.h"
#include "game/screens/TrophyObject.h"
#include "game/screens/TrophyScene.h"
#include "game/screens/VQDialog.h"
#include "game/screens/YesNoDialog.h"

namespace cw {
namespace {

// The shape at which `growingWithScreen` leaves a dialog at scale 1; a narrower screen would
// shrink it.
constexpr double narrowestAspect = 4.0 / 3;
// Measured at scale 1, so it is multiplied by the scale before it is taken off the middle of the
// screen.
constexpr double tallDialogHalfHeight = 550;

// The anchor is copied into the handler, which outlives this call.
Handler<void(GameNode&)> pinnedTo(Anchor screenPoint) {
    return [screenPoint](GameNode& node) { node.position = screenPoint.within(node.engine().unitSize()); };
}

/// Centres a dialog that is anchored at its top, and lets it grow on wider screens: the more, the smaller `damping`.
Handler<void(GameNode&)> growingWithScreen(double damping) {
    return [damping](GameNode& dialog) {
        const Vec2 screen = dialog.engine().unitSize();
        // The scale comes first because the position reads it back. At 16:9 the aspect exceeds 4:3
        // by about 0.444, so a damping of 2.5 gives a scale of about 1.18, and 2 gives about 1.22.
        dialog.setScale(1 + (screen.x / screen.y - narrowestAspect) / damping);
        dialog.position = {screen.x / 2, screen.y / 2 - tallDialogHalfHeight * dialog.scale.y};
    };
}

}  // namespace

void registerScreenClasses(ClassRegistry& classes) {
    classes.deriveTesselClass<SplashScene, Scene>("SplashScene");
    classes.deriveTesselClass<LoadingScene, Scene>("LoadingScene");
    classes.deriveTesselClass<TitleScene, Scene>("TitleScene");
    classes.deriveTesselClass<MapScene, Scene>("MapScene");
    classes.deriveTesselClass<DayScene, LevelScene>("DayScene");
    classes.deriveTesselClass<Slider, Sprite>("Slider");
    classes.deriveTesselClass<SettingsDialog, Dialog>("SettingsDialog");
    classes.deriveTesselClass<YesNoDialog, Dialog>("YesNoDialog");
    classes.deriveTesselClass<LevelStartDialog, Dialog>("LevelStartDialog");
    classes.deriveTesselClass<LevelDoneDialog, Dialog>("LevelDoneDialog");
    classes.deriveTesselClass<ShiftClosedDialog, Dialog>("ShiftClosedDialog");
    classes.deriveTesselClass<GameplayUnlockedDialog, Dialog>("GameplayUnlockedDialog");
    classes.deriveTesselClass<InformationDialog, Dialog>("InformationDialog");
    // Its base is registered on the line above; keep that order.
    classes.deriveTesselClass<AdvertisementDialog, InformationDialog>("AdvertisementDialog");
    classes.deriveTesselClass<VQDialog, Dialog>("VQDialog");
    classes.deriveTesselClass<ShopScene, Scene>("ShopScene");
    classes.deriveTesselClass<DiamondScene, RoamingScene>("DiamondScene");
    classes.deriveTesselClass<TrophyScene, LevelScene>("TrophyScene");
    classes.deriveTesselClass<TrophyObject, GameNode>("TrophyObject");
}

void addScreenLayouts(Engine& engine) {
    auto& layouts = engine.scenes().layouts;
    layouts["screenTop"] = pinnedTo(anchors::top);
    layouts["screenTopRight"] = pinnedTo(anchors::topRight);
    layouts["screenLeft"] = pinnedTo(anchors::left);
    layouts["screenRight"] = pinnedTo(anchors::right);
    layouts["screenBottomLeft"] = pinnedTo(anchors::bottomLeft);
    layouts["screenBottom"] = pinnedTo(anchors::bottom);
    layouts["screenBottomRight"] = pinnedTo(anchors::bottomRight);
    layouts["unlockDialog"] = growingWithScreen(2.5);
    layouts["scoreDialog"] = growingWithScreen(2);
}

}  // namespace cw
