#include "game/shift/Teacher.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/tasks/TaskSystem.h"
#include "engine/text/Label.h"
#include "game/Game.h"
#include "game/Player.h"
#include "game/characters/Patient.h"
#include "game/characters/rig/Portrait.h"
#include "game/level/ClearView.h"
#include "game/level/GameLevel.h"
#include "game/level/Products.h"
#include "game/level/Tray.h"
#include "game/objects/CashRegister.h"
#include "game/objects/Cooker.h"
#include "game/objects/IngredientButton.h"
#include "game/objects/InstantIngredientButton.h"
#include "game/objects/Shelf.h"
#include "game/objects/Station.h"
#include "game/shift/Shift.h"
#include "game/tasks/WorkTask.h"

namespace cw {
namespace {

constexpr const char* placing = "place patients";
constexpr const char* treating = "treat patients";
constexpr const char* delivering = "deliver products";
constexpr const char* cleaning = "clean stations";
constexpr const char* checkingOut = "checkout patients";
constexpr const char* followingOn = "treat several needs";
constexpr const char* cooking = "cook products";
constexpr const char* toppingUp = "top up products";
constexpr const char* fetchingCooked = "fetch cooked products";
constexpr const char* compounding = "add to compounds";
constexpr const char* startingCompounds = "start compounds";
/// The balloons of the mini-games that the first day brings, explained until the game has been played once.
constexpr std::pair<std::string_view, const char*> minigameLines[] = {{"AdjustDrip", "TEACH_DRIP"}};
constexpr int sendingsToLearn = 2;

/// From the middle of the screen's top edge.
constexpr Vec2 panelAt{250, 222};
/// The other places that it may take, in steps down the screen and across it, as shares of its width.
constexpr double panelRowStep = 160;
constexpr int panelRows = 6;
constexpr std::array<double, 5> panelColumns{0.5, 0.3, 0.7, 0.22, 0.78};
/// Over what it teaches, and the arrow's room above that, a panel hides much more than elsewhere.
constexpr double arrowRoom = 190;
constexpr double taughtWeight = 4;
/// How much more than a station the balloons, the hearts and the faces count where the lesson's panel looks for room:
/// the player reads them at a glance, and looks for a station in turn; and how much more the register counts.
constexpr double sightWeight = 4;
constexpr double registerWeight = 8;
/// How often the panel looks again at what it hides while it shows, and how long it takes to glide to a clearer place.
constexpr double relookMs = 300;
constexpr double glideMs = 250;
constexpr double panelScale = 1.05;
/// Over a patient, the arrow clears the balloon; with the balloon below, it rests on the hearts, so that it cannot be
/// read as pointing at whatever stands behind the patient.
constexpr Vec2 abovePatient{0, -190};
constexpr Vec2 aboveHearts{0, -34};
/// Where there is no room above, it points up at the face rather than at the blanket's end.
constexpr double faceDepth = 120;
constexpr double popMs = 200;

}  // namespace

void Teacher::init(const Table& desc) {
    GameNode::init(desc);
    panel = addSprite("lesson_panel:game", {}, anchors::center);
    panel->setScale(0);
    panel->add<Portrait>(
        {{"look", level->heroName}, {"face", "talk"}, {"anchor", "bottom"}, {"x", -335}, {"y", 49}, {"scale", 0.68}});
    line = panel->add<Label>({{"setup", "txt36"},
                              {"anchor", "center"},
                              {"x", 66},
                              {"y", -4},
                              {"maxWidth", 650},
                              {"maxLineCount", 2},
                              {"wrapStyle", "word"}});
    Hints& hints = Game::of(*this).hints;
    hints.forgetSequences();
    if (!basics) {
        for (const char* known : {placing, treating, delivering, cleaning, checkingOut, followingOn}) {
            hints.successfulSequence(known);
        }
    }
    level->shift().addObserver(*this, *this);
}

Vec2 Teacher::homePlace() const {
    if (roomPanelAt && level && parent()) return parent()->toLocal(level->toGlobal(*roomPanelAt));
    return Vec2{engine().getUnitWidth() / 2, 0} + panelAt;
}

void Teacher::layout() {
    setScale(panelScale);
    // A window of another shape leaves room elsewhere.
    if (placedFor && level && parent()) return takeClearPlace(*placedFor);
    position = homePlace();
}

void Teacher::takeClearPlace(const GameNode& target) {
    cancelAnimation("glide");
    position = homePlace();
    position = clearPlace(target);
}

Vec2 Teacher::clearPlace(const GameNode& target) {
    const Vec2 screen = engine().unitSize();
    const Vec2 from = position;
    const double shown = panel->scale.x;
    panel->setScale(1);
    const Rect here = panel->screenBounds();
    panel->setScale(shown);
    position = homePlace();
    std::vector<Vec2> places{from, position};
    position = from;
    for (int row = 0; row < panelRows; ++row) {
        for (const double column : panelColumns) places.push_back({column * screen.x, panelAt.y + row * panelRowStep});
    }
    std::vector<Vec2> kept;
    std::vector<Rect> boxes;
    for (const Vec2 place : places) {
        const Rect box = here.moved(parent()->toGlobal(place) - parent()->toGlobal(from));
        if (box.x < 0 || box.y < 0 || box.right() > screen.x || box.bottom() > screen.y) continue;
        kept.push_back(place);
        boxes.push_back(box);
    }
    using namespace clearView;
    std::vector<Sight> needed = neededOnScreen(*level, hints | makers | taps | scoreBar | tray | hideouts | awaited);
    // What the player reads at a glance well above a station, and the register above that: the lesson stays up a
    // while, and the hand goes back to the register often.
    for (Sight seen : neededOnScreen(*level, badges | faces)) needed.push_back({seen.box, seen.weight * sightWeight});
    for (Sight till : neededOnScreen(*level, registers)) needed.push_back({till.box, till.weight * registerWeight});
    // Most of all what it teaches, and the room above it where the arrow points down at it.
    const Rect taught = target.screenBounds();
    needed.push_back({Rect::fromEdges(taught.x, taught.y - arrowRoom, taught.right(), taught.bottom()), taughtWeight});
    return kept.empty() ? from : kept[leastHiding(boxes, needed)];
}

void Teacher::keepClear(const GameNode& target) {
    // Only where it has come to hide somebody who keeps still, the register or a free station does it move: to go after
    // those who walk past would have it wander while it is read.
    using namespace clearView;
    const std::optional<Rect> shown = panelOnScreen();
    if (!shown || hiddenBy(*shown, neededOnScreen(*level, stillBadges | faces | registers | awaited)) <= 0) return;
    const Vec2 place = clearPlace(target);
    if (place == position) return;
    animate("glide", {{.position = place, .duration = glideMs, .ease = Ease::InOut}});
}

std::optional<Rect> Teacher::panelOnScreen() const {
    if (!panel || !isShown() || panel->scale.x < 0.5) return std::nullopt;
    return panel->screenBounds();
}

void Teacher::onPatientSent(Patient&) {
    if (++patientsSent == sendingsToLearn) Game::of(*this).hints.successfulSequence(placing);
}

void Teacher::onTreatmentDone(Patient& patient, const Treatment& treatment) {
    Hints& hints = Game::of(*this).hints;
    if (!treatment.isAutomatic) hints.successfulSequence(treatment.products.empty() ? treating : delivering);
    if (patient.todo.size() > 1) hints.successfulSequence(followingOn);
}

void Teacher::onStarReached(int) {
    bannerLeftMs = starBannerMs;
    shownTextId.clear();
    panel->removeAllModifiers();
    panel->animate({{.scale = 0, .duration = popMs / 2, .ease = Ease::In}});
}

void Teacher::tick(double ms) {
    if (!level) return remove();
    bannerLeftMs = std::max(bannerLeftMs - ms, 0.0);
    if (runOut && runOut->checkStock()) {
        Game::of(*this).hints.successfulSequence(toppingUp);
        runOut = {};
    }
    const Lesson lesson = level->isClockRunning() ? chooseLesson() : Lesson();
    show(lesson);
    holdHeartsBeside(lesson);
    // While the line is read the room changes under it: a guest sits down and their balloon comes up, or the heroine
    // stops at her work there.
    if ((sinceLook += ms) < relookMs || isAnimating()) return;
    sinceLook = 0;
    if (placedFor && !shownTextId.empty()) keepClear(*placedFor);
}

bool Teacher::isFollowedThrough() const {
    if (taughtTarget && isQueued(*taughtTarget)) return true;
    return std::ranges::any_of(
        pupils, [](const Handle<Patient>& pupil) { return pupil && pupil->state() == Patient::State::Approaching; });
}

void Teacher::holdHeartsBeside(const Lesson& lesson) {
    if (!lesson.textId.empty()) {
        taughtTarget = dynamic_cast<Object*>(lesson.target);
        pupils.assign(lesson.pupils.begin(), lesson.pupils.end());
    } else if (!isFollowedThrough()) {
        taughtTarget = {};
        pupils.clear();
    }
    const bool isTeaching = !lesson.textId.empty() || taughtTarget || !pupils.empty();
    level->isTeaching = isTeaching;
    // Everybody else keeps their hearts, wherever they wait.
    for (Patient* patient : level->patients()) {
        patient->heartsHeld = isTeaching && std::ranges::find(pupils, patient) == pupils.end();
    }
}

Teacher::Lesson Teacher::chooseLesson() {
    if (Patient* selected = level->shift().sending.selected()) {
        const Lesson placing = sendingLesson(*selected);
        return placing.target ? placing : minigameLesson(*selected);
    }
    Lesson tidying = cleaningLesson();
    for (Patient* patient : level->patients()) {
        if (Lesson lesson = basics ? minigameLesson(*patient) : Lesson(); lesson.target) return lesson;
    }
    for (Patient* patient : level->patients()) {
        if (Lesson lesson = treatingLesson(*patient); lesson.target) return lesson;
    }
    if (Lesson lesson = checkoutLesson(); lesson.target) return lesson;
    for (Patient* patient : level->patients()) {
        if (Lesson lesson = sendingLesson(*patient); lesson.target) return lesson;
    }
    if (tidying.target) return tidying;
    for (Patient* patient : level->patients()) {
        if (Lesson lesson = followingOnLesson(*patient); lesson.target) return lesson;
    }
    return {};
}

Teacher::Lesson Teacher::minigameLesson(Patient& patient) const {
    const Treatment* need = patient.need();
    if (!need || need->minigame.empty() || !patient.isUnderCare() || patient.isWalking() || isQueued(patient))
        return {};
    if (Game::of(*this).player().hasSeenTutorial(need->minigame)) return {};
    for (const auto& [game, textId] : minigameLines) {
        if (game == need->minigame) return {&patient, textId, {&patient}};
    }
    return {};
}

Teacher::Lesson Teacher::followingOnLesson(Patient& patient) const {
    // The "+1" on a balloon.
    if (Game::of(*this).hints.knows(followingOn) || patient.todo.size() < 2 || patient.isWalking()) return {};
    const bool showsBalloon = patient.need() && patient.treatment.stage() == TreatmentFlow::Stage::None;
    if (!patient.isUnderCare() || !showsBalloon) return {};
    return {&patient, "TEACH_MORE", {&patient}};
}

Teacher::Lesson Teacher::sendingLesson(Patient& patient) const {
    if (Game::of(*this).hints.knows(placing) || !patient.canBeSent()) return {};
    if (patient.isWalking() && !patient.selected) return {};
    for (Station* station : level->objectsOf<Station>()) {
        if (station->invites(patient))
            return {patient.selected ? static_cast<GameNode*>(station) : &patient,
                    patient.selected ? "TEACH_PLACE" : "TEACH_SELECT",
                    {&patient}};
    }
    return {};
}

Teacher::Lesson Teacher::treatingLesson(Patient& patient) {
    Lesson lesson = needLesson(patient);
    if (lesson.target) lesson.pupils = {&patient};
    return lesson;
}

Teacher::Lesson Teacher::needLesson(Patient& patient) {
    const Hints& hints = Game::of(*this).hints;
    const bool isThere = patient.state() == Patient::State::Placed && patient.wantsTreatment();
    // Once placing is known, what a dish takes is taught as soon as the balloon shows it, while the guest waits for a
    // place, since it may take a while to make.
    const bool showsNeed = patient.state() == Patient::State::Waiting && !patient.isWalking() && patient.need() &&
                           patient.need()->workIcon.empty() && hints.knows(placing);
    if ((!isThere && !showsNeed) || isQueued(patient)) return {};
    const std::vector<std::string>& products = patient.missingProducts();
    if (products.empty()) return hints.knows(treating) || !isThere ? Lesson() : Lesson{&patient, "TEACH_TREAT"};
    if (level->getTray(*level->hero)->hasProducts(products))
        return hints.knows(delivering) || !isThere ? Lesson() : Lesson{&patient, "TEACH_DELIVER"};

    const std::string ingredient = ingredientsOf(products.front()).front();
    if (Lesson adding = compoundLesson(products); adding.target) return adding;
    if (Lesson fetching = cookedLesson(ingredient); fetching.target) return fetching;
    IngredientButton* source = level->getObjectThatCanMakeIngredient(ingredient);
    if (Lesson supplying = supplyingLesson(source, ingredient); supplying.target) return supplying;
    if (Lesson starting = startingLesson(source, products.front()); starting.target) return starting;
    // A shelf that has run out says so itself, and a cooked product is fetched only once it is ready.
    const bool isFetchedHere =
        source && !dynamic_cast<Shelf*>(source) && !dynamic_cast<Cooker*>(source->getNotifyObject());
    if (hints.knows(delivering) || !isThere || !isFetchedHere || isQueued(*source)) return {};
    return {source, "TEACH_FETCH"};
}

Teacher::Lesson Teacher::startingLesson(IngredientButton* source, const std::string& product) {
    Hints& hints = Game::of(*this).hints;
    if (!source || ingredientsOf(product).size() < 2 || hints.knows(startingCompounds)) return {};
    if (!level->getTray(*level->hero)->getCurrentIngredients().empty()) return {};
    if (isQueued(*source)) {
        hints.successfulSequence(startingCompounds);
        return {};
    }
    return {source, "TEACH_RECIPE"};
}

Teacher::Lesson Teacher::supplyingLesson(IngredientButton* source, const std::string& ingredient) {
    Hints& hints = Game::of(*this).hints;
    if (!source) return {};
    if (dynamic_cast<InstantIngredientButton*>(source)) {
        if (hints.knows(toppingUp)) return {};
        runOut = level->getIngredientWithName(ingredient);
        return {source, "TEACH_TOP_UP"};
    }
    // Each cooker is taught once: the stove is not the urn.
    const auto* cooker = dynamic_cast<Cooker*>(source->getNotifyObject());
    const std::string learnt = cooker ? cooking + (" at " + cooker->name) : "";
    if (!cooker || hints.knows(learnt)) return {};
    if (isQueued(*source)) {
        hints.successfulSequence(learnt);
        return {};
    }
    return {source, "TEACH_COOK"};
}

Teacher::Lesson Teacher::compoundLesson(const std::vector<std::string>& products) {
    Hints& hints = Game::of(*this).hints;
    const std::string& making = level->getTray(*level->hero)->getCurrentIngredients();
    if (making.empty() || hints.knows(compounding)) return {};
    for (const std::string& product : products) {
        if (making == product || !isProductOrStartOf(making, product)) continue;
        const std::vector<std::string> parts = ingredientsOf(product);
        const std::size_t done = ingredientsOf(making).size();
        IngredientButton* next = done < parts.size() ? level->getObjectThatCanMakeIngredient(parts[done]) : nullptr;
        if (!next) continue;
        if (isQueued(*next)) {
            hints.successfulSequence(compounding);
            return {};
        }
        return {next, "TEACH_COMPOUND"};
    }
    return {};
}

Teacher::Lesson Teacher::cookedLesson(const std::string& ingredient) {
    Hints& hints = Game::of(*this).hints;
    if (hints.knows(fetchingCooked)) return {};
    for (IngredientButton* dish : level->objectsOf<IngredientButton>()) {
        const bool isOnTheFire =
            dish->state() == IngredientButton::State::Prepare || dish->state() == IngredientButton::State::Available;
        if (!dish->isOvenProduct || !isOnTheFire || dish->ingredientName != ingredient) continue;
        if (isQueued(*dish)) {
            hints.successfulSequence(fetchingCooked);
            return {};
        }
        return {dish, "TEACH_FETCH_COOKED"};
    }
    return {};
}

Teacher::Lesson Teacher::cleaningLesson() {
    Hints& hints = Game::of(*this).hints;
    for (Station* station : level->objectsOf<Station>()) {
        if (!station->isDirty()) continue;
        if (isQueued(*station)) hints.successfulSequence(cleaning);
        if (hints.knows(cleaning)) continue;
        // It is for those who wait for a place.
        std::vector<Patient*> waiting = level->patients();
        std::erase_if(waiting, [](const Patient* patient) { return patient->state() != Patient::State::Waiting; });
        return {station, "TEACH_CLEAN", waiting};
    }
    return {};
}

Teacher::Lesson Teacher::checkoutLesson() const {
    if (Game::of(*this).hints.knows(checkingOut)) return {};
    for (CashRegister* till : level->objectsOf<CashRegister>()) {
        const std::vector<Patient*> paying = till->payingPatients();
        if (!paying.empty() && !isQueued(*till)) return {till, "TEACH_CHECKOUT", paying};
    }
    return {};
}

bool Teacher::isQueued(const Object& object) const {
    return std::ranges::count(level->taskSystem().tasksOf<WorkTask>(*level->hero), &object, &WorkTask::workObject) > 0;
}

void Teacher::show(const Lesson& lesson) {
    Hints& hints = Game::of(*this).hints;
    // The stations that suit a selected patient show arrows of their own.
    if (!lesson.target || level->shift().sending.selected()) {
        hints.removeArrow(arrowId);
    } else if (lesson.target != hints.arrowTarget(arrowId)) {
        const auto* patient = dynamic_cast<const Patient*>(lesson.target);
        const Vec2 offset = !patient                                                 ? Vec2()
                            : patient->station() && patient->station()->balloonBelow ? aboveHearts
                                                                                     : abovePatient;
        hints.placeArrow({.sprite = lesson.target,
                          .arrowId = arrowId,
                          .offset = offset,
                          .depthBelow = patient ? std::optional(faceDepth) : std::nullopt,
                          .clearOf = panel.get()});
    }

    if (bannerLeftMs > 0 || std::exchange(shownTextId, lesson.textId) == lesson.textId) return;
    panel->removeAllModifiers();
    if (lesson.textId.empty()) {
        panel->animate({{.scale = 0, .duration = popMs, .ease = Ease::In}});
        return;
    }
    line->setTextId(lesson.textId);
    // A lesson about something new pops up where it hides the least of what the player needs; an arrow that it would
    // cover points up from below instead.
    if (lesson.target && lesson.target != placedFor.get()) {
        placedFor = *lesson.target;
        takeClearPlace(*lesson.target);
    }
    panel->setScale(std::min(panel->scale.x, 0.85));
    panel->animate({{.scale = 1, .duration = popMs, .ease = Ease::Over}});
    level->hero->playSample("hint:sound");
}

}  // namespace cw
