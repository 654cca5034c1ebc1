/*
 * Takes a dialog from its opening animation to its removal. `show` and `close` animate `presence`,
 * from which `applyEffects` derives scale and opacity; the shade is a separate sprite beside the
 * dialog and fades by itself. The end of the closing animation removes the dialog, and `onRemove`
 * then takes the shade away and calls `onClosed`. A press stores `grabOffset`, which later moves
 * use for dragging.
 */
#include "engine/scenes/Dialog.h"

#include <algorithm>
#include <utility>

#include "core/ClassInfo.h"
#include "core/Curves.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/scenes/Scene.h"
#include "engine/sound/SoundManager.h"

namespace cw {
namespace {

constexpr Color shadeColor = Color::hex(0x231a2e);
constexpr double shadeAlpha = 0.55;
/// The size a dialog pops in from.
constexpr double absentSize = 0.8;
constexpr std::string_view presenceAnimation = "dialogPresence";
constexpr std::string_view closeButtons[] = {"close", "button_close"};

}  // namespace

void Dialog::describe(ClassInfo<Dialog>& info) {
    info.property("background", &Dialog::imageId, &Dialog::setImage);
    info.field("painter", &Dialog::painter);
    info.field("minWidth", &Dialog::minSize, &Vec2::x);
    info.field("minHeight", &Dialog::minSize, &Vec2::y);
    info.field("modal", &Dialog::modal);
    info.field("pausesScene", &Dialog::pausesScene);
    info.field("popup", &Dialog::popup);
    info.field("doDarkenBackground", &Dialog::doDarkenBackground);
    info.field("autoCenter", &Dialog::autoCenter);
    info.field("movable", &Dialog::movable);
    info.method("close", &Dialog::close);
}

void Dialog::init(const Table& desc) {
    // `painter` must be set before `init` runs, since the node for it is made only here.
    if (painter) {
        GameNode& body = newChild(*painter);
        body.handlers.layout = [this, &body] {
            body.position = localBounds().topLeft();
            body.setSize(size());
        };
    }
    Sprite::init(desc);
}

Vec2 Dialog::contentSize() const {
    const Vec2 body = Sprite::contentSize();
    return {std::max(body.x, minSize.x), std::max(body.y, minSize.y)};
}

void Dialog::layout() {
    // Moves by the distance between the two centres, wherever the anchor lies: on a screen 800
    // wide, bounds centred on 300 shift by 100.
    if (autoCenter != false) position += engine().unitSize() / 2 - bounds().center();
}

double Dialog::fadeTime() const {
    return fieldOf<double>(engine().globals, "dialogFadeTime");
}

void Dialog::show() {
    // Set before the shade is made, which takes over the same layer. The dialog must already have
    // a parent, since the shade is added there.
    layer = Scene::dialogLayer;
    if (doDarkenBackground) {
        shade = parent()->add<Sprite>({{"draw", "color"}, {"alpha", 0}, {"layer", layer}, {"layout", "fullScreen"}});
        shade->color = shadeColor;
        shade->moveBehind(*this);
        shade->animate({{.alpha = shadeAlpha, .duration = fadeTime()}});
    }
    if (modal) engine().sound().playSample("dialog_open:sound");
    layoutTree();
    // The name lets `close` cancel the opening, whose final call would otherwise set a closing
    // dialog back to open.
    animate(std::string(presenceAnimation), {{.tween = [this](double f) { presence = f; },
                                              .duration = fadeTime(),
                                              .call =
                                                  [this] {
                                                      currentPhase = Phase::Open;
                                                      onShowAnimationFinished();
                                                  }}});
    onShow();
}

void Dialog::close() {
    // Sets the phase and tests the old one in one step, so a second call does nothing.
    if (std::exchange(currentPhase, Phase::Closing) == Phase::Closing) return;
    cancelAnimation(presenceAnimation);
    // Starts from the presence reached so far, so there is no jump: closed at 0.6, the dialog is
    // at 0.3 when `f` is 0.5.
    animate({{.tween = [this, from = presence](double f) { presence = from * (1 - f); },
              .duration = fadeTime(),
              .remove = true}});
    if (modal) engine().sound().playSample("dialog_close:sound");
    if (!shade) return;
    shade->removeAllModifiers();
    shade->animate({{.alpha = 0, .duration = fadeTime()}});
}

void Dialog::onRemove() {
    // The shade belongs to the parent and would outlast the dialog. `onClosed` is called only
    // after `close`, not when the dialog is removed in some other way.
    if (shade) shade->remove();
    if (currentPhase == Phase::Closing) onClosed();
}

void Dialog::applyEffects(Canvas& canvas) const {
    if (presence >= 1) return;
    const Vec2 centre = pivot ? pivot->within(size()) - anchor.within(size()) : localBounds().center();
    const double factor = math::lerp(applyEase(Ease::Over, presence), absentSize, 1);
    canvas.concat(Transform::scalingAbout(centre, factor, factor));
    canvas.state.tint.a *= math::rcurve(presence);
}

void Dialog::onBack() {
    for (const std::string_view buttonName : closeButtons) {
        if (GameNode* button = getChild(buttonName); button && button->isShown()) return button->click();
    }
}

bool Dialog::handleCommand(std::string_view command, GameNode&) {
    if (std::ranges::find(closeButtons, command) == std::end(closeButtons)) return false;
    close();
    return true;
}

GameNode* Dialog::pick(Vec2 global) {
    // A closing modal dialog picks itself, so its buttons can no longer be hit, nor can anything
    // beneath it through this dialog.
    if (currentPhase == Phase::Closing) return modal ? this : nullptr;
    return Sprite::pick(global);
}

bool Dialog::wantsPointer(Vec2 global) const {
    return modal || popup || ((image() || painter) && isInside(global));
}

void Dialog::onPointerDown(Vec2 global) {
    // The offset keeps the grabbed point under the pointer: a position of 100 pressed at 130
    // stores -30, and a move to 150 gives 120.
    grabOffset = isInside(global) ? std::optional(position - global) : std::nullopt;
    if (popup && !grabOffset) close();
}

void Dialog::onPointerMove(Vec2 global) {
    const Vec2 screen = engine().unitSize();
    // A pointer that has left the screen moves nothing, so the grabbed point stays on the screen.
    if (movable && grabOffset && Rect{0, 0, screen.x, screen.y}.contains(global)) position = global + *grabOffset;
}

void Dialog::onPointerUp(Vec2) {
    // A press beside a popup has already started to close it, and its release must not count as a
    // click.
    if (currentPhase != Phase::Closing) click();
}

void Dialog::onShow() {}
void Dialog::onShowAnimationFinished() {}

}  // namespace cw
