/*
 * Places, draws and animates the tray's bar, and turns a press on an item into putting it back.
 * The node's origin is the middle of the screen's bottom edge, and the places lie above it in
 * local coordinates. Icons fly in through addIcon and out through sendIcon; between flights tick
 * draws them towards their places. Whether the bar is on show decides both whether it takes
 * presses and which way `presence` runs, which applyEffects turns into a slide and a fade.
 */
#include <algorithm>
#include <utility>

#include "core/Curves.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/resources/Resources.h"
#include "engine/sound/SoundManager.h"
#include "game/characters/Character.h"
#include "game/level/CarriedTray.h"
#include "game/level/GameLevel.h"
#include "game/level/Products.h"
#include "game/level/Tray.h"
#include "game/objects/IngredientButton.h"

namespace cw {
namespace {

constexpr double placeSize = 126;
// Leaves 4 units between slots of 126.
constexpr double placePitch = 130;
constexpr double barHeight = 138;
constexpr double iconScale = 0.88;
constexpr double slideMs = 260;
constexpr double sendMs = 380;
constexpr double arcHeight = 140;
/// An icon covers about two thirds of the way to its place in this time.
constexpr double settleMs = 70;
constexpr Color warningColor = Color::hex(0xff7070);

}  // namespace

Tray::Tray(GameLevel& shift, Character& actor) : level(shift), carrier(actor) {}

void Tray::init(const Table& desc) {
    GameNode::init(desc);
    clickable = true;
    tintsChildren = true;
    // Read once, so the number of slots and the capacity stay the same from here on.
    placeCount = carrier->calcValueI("traySize");
    for (int place = 0; place < placeCount; ++place) {
        addSprite("hud_tray_slot:game", localCenter(place), anchors::center).setSize({placeSize, placeSize});
    }
    carrier->add<CarriedTray>({{"layer", -1}}, *this);
}

void Tray::layout() {
    position = {engine().unitSize().x / 2, engine().unitSize().y};
}

Vec2 Tray::localCenter(int place) const {
    // Three places lie at x -130, 0 and 130, two at -65 and 65. An index of `placeCount` is
    // allowed and lies one pitch beyond the last slot, where a compound shows beside a full tray.
    return {(place - (placeCount - 1) / 2.0) * placePitch, -barHeight / 2};
}

Vec2 Tray::placeCenter(int place) const {
    return toGlobal(localCenter(place));
}

std::vector<const Sprite*> Tray::icons() const {
    std::vector<const Sprite*> shown;
    for (const TrayProduct& product : held) shown.push_back(product.icon.get());
    if (compoundIcon) shown.push_back(compoundIcon.get());
    return shown;
}

// Only the picture goes: the compound's name and its sources stay. The point is read before the
// icon is removed.
std::optional<Vec2> Tray::takeCompoundIcon() {
    if (!compoundIcon) return std::nullopt;
    const Vec2 at = toGlobal(compoundIcon->position);
    compoundIcon->remove();
    return at;
}

bool Tray::isOnShow() const {
    // The level is tested first because the handle is empty once the level has gone.
    return level && alpha > 0 && !level->isStoryOnScreen() && level->isPlaying;
}

void Tray::doBlink() {
    cancelAnimation("blink");
    animate("blink", {{.blinkColor = BlinkColor{colors::white, warningColor, {.fade = 120, .loops = 3}}}});
}

std::string Tray::imageOf(const std::string& items, const IngredientButton& source) const {
    const std::string product = productImage(*level, items);
    // A compound without a picture of its own shows that of the button.
    return engine().resources().hasImage(product) ? product : source.imageId();
}

Sprite& Tray::addIcon(const std::string& imageId, Vec2 from, double flightMs, bool onlyToHand) {
    Sprite& icon = addSprite(imageId, toLocal(from), anchors::center);
    // An item that is passing through flies to the character instead of the bar. Otherwise it
    // heads for the place that is free now, and tick corrects it if that changes on the way.
    const Jump flight = onlyToHand ? Jump{carrier, carrier->localBounds().center(), arcHeight}
                                   : Jump{*this, localCenter(firstFreePlace()), arcHeight};
    icon.animate({{.scale = 1.2, .jump = flight, .duration = flightMs},
                  {.scale = iconScale, .duration = 160, .ease = Ease::Over}});
    return icon;
}

void Tray::sendIcon(const Handle<Sprite>& icon, GameNode* target) {
    if (!icon) return;
    // Ends a flight still under way, which would otherwise pull against the way out.
    icon->removeAllModifiers();
    icon->removeChildren();
    if (target) icon->animate({{.jump = Jump{target, target->localBounds().center(), arcHeight}, .duration = sendMs}});
    // Runs beside the jump and waits for it: 380 ms of flight and 140 ms of shrinking, 520 in all,
    // or just 140 without a target. The icon removes itself at the end, so callers can drop their
    // handle at once.
    icon->animate(
        {{.delay = target ? sendMs : 0, .alpha = 0, .scale = 0.3, .duration = 140, .ease = Ease::In, .remove = true}});
}

void Tray::showCompound(const IngredientButton& latest) {
    // With no item in flight, the compound keeps the picture it has.
    if (!joiningIcon) return;
    // The former picture shrinks away as the new one takes over.
    sendIcon(compoundIcon, nullptr);
    compoundIcon = std::exchange(joiningIcon, nullptr);
    compoundIcon->setImage(imageOf(compound, latest));
    Sprite& plus = compoundIcon->addSprite("compound_plus:game", {44, -40}, anchors::center);
    plus.animate({{.blink = Blink{1, 0.7, {.fade = 350}}}});
}

std::optional<int> Tray::placeAt(Vec2 global) const {
    // A compound beside a full tray is one place further on.
    for (int place = 0; place <= placeCount; ++place) {
        const bool isTaken = std::ranges::count(held, place, &TrayProduct::place) > 0;
        const Vec2 away = toLocal(global) - localCenter(place);
        // The hit area is a pitch wide, not a slot, so there is no dead strip between neighbours.
        const bool isHit = std::abs(away.x) <= placePitch / 2 && std::abs(away.y) <= barHeight / 2;
        // Empty slots do not answer. With 0 and 1 taken and a compound in the making, 2 answers
        // too, for the compound.
        if (isHit && (isTaken || (!compound.empty() && place == firstFreePlace()))) return place;
    }
    return std::nullopt;
}

bool Tray::wantsPointer(Vec2 global) const {
    return isOnShow() && placeAt(global);
}

void Tray::onPointerDown(Vec2 global) {
    const std::optional<int> place = placeAt(global);
    if (!place) return;
    engine().sound().playSample("tray_return:sound");
    const auto product = std::ranges::find(held, *place, &TrayProduct::place);
    // A hit place without a product can only be the compound's.
    product == held.end() ? putCompoundBack() : putBack(*product);
}

void Tray::tick(double ms) {
    // The tray goes with its level, and the rest of the tick needs one.
    if (!level) return remove();
    // Moves by the time passed, so 65 ms change it by 0.25, and a bar turned back midway goes on
    // from where it is.
    presence = math::clamp(presence + (isOnShow() ? ms : -ms) / slideMs, 0, 1);

    const auto settle = [&](Sprite* icon, int place) {
        // An icon in flight or popping is left to its animation.
        if (!icon || icon->isAnimating()) return;
        // The exponential makes the way covered independent of the frame rate: two ticks of 35 ms
        // bring the icon as far as one of 70.
        icon->position = math::lerp(1 - std::exp(-ms / settleMs), icon->position, localCenter(place));
    };
    for (const TrayProduct& product : held) settle(product.icon.get(), product.place);
    // The compound has no fixed place, so it slides over when a product leaves a gap before it.
    settle(compoundIcon.get(), firstFreePlace());
}

void Tray::applyEffects(Canvas& canvas) const {
    // Only the canvas is shifted; the node's position stays, and the places are reckoned from
    // that.
    canvas.concat(Transform::translation({0, (1 - math::rcurve(presence)) * barHeight}));
    canvas.state.tint.a *= presence;
}

}  // namespace cw
