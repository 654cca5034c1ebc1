/*
 * Carries an item from a click through the worker's task to the tray. onWorkStart checks stock,
 * room on the tray, the fed object and the button's state, in that order, before the tray starts
 * the ingredient. onWorkFinish then commits it, and once the compound makes a valid product, the
 * sources give up their items and the product goes onto the tray. At several steps the fed object
 * is asked first, and any answer it gives, yes or no, replaces the default.
 */
#include <algorithm>

#include "core/Trace.h"
#include "game/Game.h"
#include "game/characters/Character.h"
#include "game/level/GameLevel.h"
#include "game/level/Tray.h"
#include "game/objects/IngredientButton.h"
#include "game/objects/StatusListener.h"
#include "game/tasks/WorkTask.h"

namespace cw {

Tray* IngredientButton::trayOf(const Character& actor) const {
    const auto* shift = ancestor<GameLevel>();
    return shift ? &shift->requireTray(&actor) : nullptr;
}

bool IngredientButton::wantsPointer(Vec2 global) const {
    return Object::wantsPointer(global) || ((isCooking() || isSpoiling()) && isShown() && isInside(global));
}

bool IngredientButton::onClick() {
    if (isCooking()) {
        Object::refuse();
        sayNotReady();
        return true;
    }
    // What has only begun to spoil is still there to be had: the tap saves it, as the heroine's coming for it would.
    if (isSpoiling()) {
        isBurning = false;
        // onWorkStart turns away a button that is not available, so the dish has to return to that
        // state before work is asked for.
        enter(State::Available, false);
    }
    playSample("product_clicked:sound");
    NotifyObject* fed = getNotifyObject();
    // Even an answer of false counts as handled here; the work task is added only when the fed
    // object gives no answer.
    if (!fed || !fed->notify_onClick(*this).has_value()) onClickAddWorkTask();
    return true;
}

void IngredientButton::sayNotReady() {
    // The cook has mostly just put the dish on and stands beside it: the words rise from the dish on her far side,
    // where they need not jump aside from her face, away from the dish the player is looking at.
    const Vec2 top = floaterPosition();
    const Character* cook = level().hero.get();
    const bool cookOnLeft = !cook || cook->position.x <= level().toRoom(*this).x;
    // The inset is a quarter of the drawn width. A dish 80 wide at scale 1 gives 20, so with top.x
    // at 300 the words are placed at 280 when the cook is on the left, or at 320 when she is on
    // the right. Without a cook, left is assumed.
    const double inset = localBounds().width * scale.x / 4;
    level().createFloater({{"textId", "COOKING_NOT_READY"},
                           {"x", cookOnLeft ? top.x - inset : top.x + inset},
                           {"y", top.y},
                           {"align", cookOnLeft ? "left" : "right"},
                           {"name", name}});
}

bool IngredientButton::allowWork(Character& actor) {
    NotifyObject* fed = getNotifyObject();
    // This tests whether there is an answer, not whether it is yes, so a fed object can also let a
    // second task onto a single-fire button.
    if (const Answer answer = fed ? fed->notify_allowWork(*this, actor) : Answer()) {
        engine().trace().pr({"allow = ", *answer});
        return *answer;
    }
    return !deactivateOnWorkFinish || workTaskCount() == 0;
}

void IngredientButton::onAddWorkTaskOn(Task& task) {
    // Handles of tasks that are gone read as null. They are dropped here, and workTaskCount, being
    // const, subtracts them instead: three handles with one null count as 2.
    std::erase(workTasks, nullptr);
    if (auto* work = dynamic_cast<WorkTask*>(&task)) workTasks.emplace_back(work);
}

int IngredientButton::workTaskCount() const {
    return static_cast<int>(std::ssize(workTasks) - std::count(workTasks.begin(), workTasks.end(), nullptr));
}

bool IngredientButton::isBeingTaken() const {
    // A worker on the way counts: what the player has sent for must not burn or spoil before it is reached.
    return workTaskCount() > 0;
}

bool IngredientButton::allowIngredientWork(Character& actor) {
    if (!usedInGameplay()) return false;
    Tray* tray = trayOf(actor);
    if (tray && mustBeStartOfCompound && tray->getCurrentIngredientCount() > 0) {
        // Asking has a side effect: the compound begun so far is thrown away, so call this only
        // when work is really about to start.
        tray->clearCurrentIngredients();
        return true;
    }
    return !ingredientName.empty() && (!tray || tray->makesValidProductOrStart(ingredientName));
}

bool IngredientButton::checkTrayAvailable(WorkTask& task) {
    NotifyObject* fed = getNotifyObject();
    if (const Answer answer = fed ? fed->notify_checkTrayAvailable(*this, task) : Answer()) return *answer;
    const Tray* tray = trayOf(task.worker());
    // A full tray stops only an ingredient that would make a valid product. One that merely adds
    // to a compound needs no room yet.
    return !tray || !tray->isFull() || !tray->makesValidProduct(ingredientName);
}

std::optional<bool> IngredientButton::onWorkStart(WorkTask& task) {
    // onWorkFinish does nothing while this flag is set, so it must be cleared before each new
    // start.
    isDoingWrongAnimation = false;
    stopLoopSample();
    Tray* tray = trayOf(task.worker());
    if (!checkStock()) return refuse(task, "no_stock:sound");
    auto* shift = ancestor<GameLevel>();
    if (!checkTrayAvailable(task)) {
        if (tray) tray->doBlink();
        // Counts refusals in a row: the next start that passes the tray check sets it back to 0,
        // while a refusal for lack of stock leaves it alone.
        if (shift) ++shift->timesClickedWithFullTray;
        return refuse(task, "refuse:sound", "trayfull");
    }
    if (shift) shift->timesClickedWithFullTray = 0;

    const bool isValid = allowIngredientWork(task.worker());
    // With needsToBeValidProduct, the fed object is not asked about an item that does not fit.
    // Otherwise it is asked first, and its answer skips the state and validity checks below.
    NotifyObject* fed = isValid || !needsToBeValidProduct ? getNotifyObject() : nullptr;
    if (const Answer answer = fed ? fed->notify_onWorkStart(*this, task) : Answer()) return answer;
    if (currentState != State::Available) return false;
    if (!isValid) return refuse(task, "refuse:sound");

    defaultOnWorkStart(task);
    if (tray) tray->startIngredient(task.duration, *this);
    return true;
}

bool IngredientButton::refuse(WorkTask& task, std::string_view sound, std::string_view animation) {
    playSample(sound);
    doWrongAnimation(task, animation);
    return false;
}

bool IngredientButton::onWorkUpdate(WorkTask& task, double ms) {
    NotifyObject* fed = getNotifyObject();
    return fed && fed->notify_onWorkUpdate(*this, task, ms);
}

void IngredientButton::onWorkFinish(WorkTask& task) {
    if (isDoingWrongAnimation) return;
    stopLoopSample();
    NotifyObject* fed = getNotifyObject();
    if (fed && fed->notify_onWorkFinish(*this, task).has_value()) return;
    Tray* tray = trayOf(task.worker());
    defaultOnWorkFinish(task, tray && commit(task, *tray));
}

void IngredientButton::onWorkCancel(WorkTask& task) {
    const auto* shift = ancestor<GameLevel>();
    // A task may be cancelled without an actor, and getTray may find nothing, so neither is taken
    // for granted as trayOf does.
    Tray* tray = shift && task.actor ? shift->getTray(*task.actor) : nullptr;
    if (tray) tray->cancelIngredient();
}

bool IngredientButton::commit(WorkTask& task, Tray& tray) {
    if (!tray.commitIngredient(*this)) return false;
    std::string product = ingredientName;
    std::vector sources{this};
    if (!dummyProducts) {
        product = tray.getCurrentIngredients();
        sources = tray.getCurrentIngredientList();
        // Each source renames what the one before it returned, so their order in the compound
        // matters.
        for (const IngredientButton* source : sources) product = source->getProductToCommit(product);
    }

    const Vec2 at = tray.getProductScreenPos();
    Answer result;
    // Slots are compared, not buttons, so a button listed twice is last only once. Only that last
    // source asks its fed object, so its answer is the one that remains in result.
    for (IngredientButton*& source : sources) result = source->onCommit(task, product, at, &source == &sources.back());
    if (!result && ancestor<GameLevel>()->isValidProduct(product)) {
        // Its sources have given their stock to it already, so without room on the tray it is used up all the same.
        if (!tray.isFull()) tray.commitProduct(product, at, this);
        result = true;
    }
    // Any answer, even no, ends the compound. Without one the compound is unfinished: its
    // ingredients stay for the next button to add to, and the work is reported as unsuccessful.
    if (result) tray.clearCurrentIngredients();
    return result.value_or(false);
}

NotifyObject::Answer IngredientButton::onCommit(WorkTask& task, const std::string& product, Vec2 at,
                                                bool lastIngredient) {
    const bool isFinished = ancestor<GameLevel>()->isValidProduct(product);
    NotifyObject* fed = lastIngredient && (isFinished || !needsToBeValidProduct) ? getNotifyObject() : nullptr;
    // An answer skips defaultOnCommit below, so a fed object that gives one must use up the
    // feeder's item itself, as notify_onCommit does.
    if (const Answer answer = fed ? fed->notify_onCommit(task, *this, product, at) : Answer()) return answer;
    // Items are used up only when the product is complete. If a product needs A and then B,
    // committing A takes nothing, and committing B takes one item from each.
    if (isFinished) defaultOnCommit();
    return {};
}

void IngredientButton::defaultOnCommit() {
    if (deactivateOnWorkFinish) setIngredientState(State::Inactive);
    if (stock.usesStock && stock.count > 0) incStock(*this, -1);
}

void IngredientButton::defaultOnWorkFinish(WorkTask& task, bool success) {
    for (StatusListener* listener : StatusListener::of(*this)) listener->status_onWorkFinish(*this, success);
    stopLoopSample();
    characterOnWorkFinish(task);
}

bool IngredientButton::isValidProductForCommit(WorkTask& task, std::string_view product) {
    NotifyObject* fed = getNotifyObject();
    return fed && fed->notify_isValidProductForCommit(task, *this, product);
}

TrayRemoval IngredientButton::onRemoveProductFromTray(Tray& tray, const TrayProduct& product) {
    TesselObject* handler = removeTrayHandler.object();
    if (removeTrayHandler.isString()) {
        handler = removeTrayHandler.string() == "self" ? this : level().resolveSprite(removeTrayHandler.string());
    }
    // The cast gives null both for a handler that was not found and for one that is no button, and
    // the removal then counts as not handled.
    auto* button = dynamic_cast<IngredientButton*>(handler);
    return {.handled = button && button->handleRemoveProductFromTray(tray, product)};
}

bool IngredientButton::handleRemoveProductFromTray(Tray& tray, const TrayProduct& product) {
    // A product whose source is worth 3 gives back 3 units; one without a source gives back 1.
    const int units = product.source ? product.source->worth : 1;
    tray.removeProductsToTarget({product}, *this);
    if (stock.usesStock) incStock(*this, units);
    // An inactive button is hidden and takes no clicks, so it has to prepare again before the
    // returned item can be had.
    if (currentState == State::Inactive) setIngredientState(State::Prepare);
    return true;
}

}  // namespace cw
