/*
 * Runs a playable level through its shift, from `BeforeShift` to `Playing` to `Finished`, and
 * never back. Until the shift plays, ticks move only the base level and the hint arrow; after that
 * they also advance the spawner and count how long the room has stood empty, which ends the shift.
 * Triggers from the level's description can spawn patients, play cutscenes, or start and finish
 * the shift as well. Products get their settings before play, by laying each one's own over the
 * defaults.
 */
#include "game/level/GameLevel.h"

#include "core/ClassInfo.h"
#include "core/TableOps.h"
#include "engine/sound/SoundManager.h"
#include "engine/tasks/TaskSystem.h"
#include "game/Game.h"
#include "game/challenges/ChallengeManager.h"
#include "game/characters/Patient.h"
#include "game/level/LevelEvent.h"
#include "game/level/RoomScene.h"
#include "game/level/Tray.h"
#include "game/objects/CashRegister.h"
#include "game/rewards/Shop.h"
#include "game/shift/QueueMarks.h"
#include "game/shift/Shift.h"
#include "game/tasks/WorkTask.h"

namespace cw {
namespace {

// Placing, looking up and removing all go by this one id, so arrows under other ids are left
// alone.
constexpr const char* markArrowId = "markedObject";
constexpr const char* usualDirtyImage = "plate";
/// How long an empty room stays open for a visitor who calls for the heroine.
constexpr double answerCallMs = 10000;

}  // namespace

void GameLevel::describe(ClassInfo<GameLevel>& info) {
    info.field("closeDelay", &GameLevel::closeDelay);
    info.field("timesClickedWithFullTray", &GameLevel::timesClickedWithFullTray);
    info.field("triggers", &GameLevel::triggers);
    info.field("treatments", &GameLevel::treatments);
    info.field("productTreatment", &GameLevel::productTreatment);
    info.field("introductions", &GameLevel::introductions);
    info.field("productSettings", &GameLevel::productSettings);
    info.field("defaultPoductSettings", &GameLevel::defaultPoductSettings);
    info.field("possibleProducts", &GameLevel::possibleProducts);
    info.field("placeChances", &GameLevel::placeChances);
    info.field("patientChances", &GameLevel::patientChances);
    info.field("availablePatientTraits", &GameLevel::availablePatientTraits);
    info.field("dirtyStateImages", &GameLevel::dirtyStateImages);
    info.method("shiftStart", &GameLevel::shiftStart);
    info.method("finishShift", &GameLevel::finishShift);
    info.method("placeHintArrow", &GameLevel::placeHintArrow);
    info.method("removeHintArrow", &GameLevel::removeHintArrow);
}

GameLevel::GameLevel(LevelDescription description) : BaseLevel(std::move(description)) {}

GameLevel::~GameLevel() = default;

void GameLevel::populate() {
    account = std::make_unique<Shift>(*this);
    challenges = add<ChallengeManager>({}, *this);
    balloonLayer().add<QueueMarks>({{"layer", 2}}, *this);
    upgradeEffects = Shop(game()).effectsIn(id().room);
    // A level that has made its own heroine by now keeps her; otherwise she stands at `heroPos`,
    // or in the middle of the view.
    if (!hero) createCharacter({{"traits", heroName}, {"position", toValue(heroPos.value_or(camera.view().center()))}});
}

void GameLevel::initializeLevel() {
    collectPossibleProducts();
    // The loop walks this copy, since it replaces entries of `productSettings` as it goes.
    const Table given = *productSettings;
    given.forEach([this](const Value& product, const Value& settings) {
        // Each product starts from a deep copy, so that laying its own settings over it changes
        // neither the defaults nor another product.
        const TablePtr whole = table::copy(defaultPoductSettings, table::deep);
        table::copy_into(*whole, settings.table(), table::deep);
        productSettings->set(product, whole);
    });
    for (const std::string& product : possibleProducts) productSettings->setDefault(product, defaultPoductSettings);
}

void GameLevel::onLevelInitialized() {
    BaseLevel::onLevelInitialized();
    engine().log.guard([this] { spawner.createPatientTriggerTraitsList(); });
    // They are locked where they stand at this point, so whatever moves them to their starting
    // places has to come before. Any of the three may be absent.
    for (Character* locked : {hero.get(), entertainer.get(), cleaner.get()}) {
        if (!locked) continue;
        locked->doWalkToLock = true;
        locked->positionLock = locked->position;
    }
}

void GameLevel::onProductsInitialized() {
    // The level's hook may have changed the spawn list.
    collectPossibleProducts();
    giveHeroATray();
    broadcast(&SpriteExt::onProductsInitialized);
}

void GameLevel::shiftStart() {
    // A second start, or one after the shift has finished, does nothing.
    if (shiftPhase != Phase::BeforeShift) return;
    shiftPhase = Phase::Playing;
    isPlaying = true;
    engine().sound().playSample("shift_start:sound");
    onShiftStarted();
}

void GameLevel::onShiftStarted() {
    broadcast(&SpriteExt::onShiftStarted, true);
    engine().log.guard([this] { hooks.onShiftStarted(*this); });
    if (event) engine().log.guard([this] { event->onShiftStart(); });
}

// The phase changes first, so a handler below that asks to finish again returns at once. The
// result is taken only after the challenges and the event have had their turn at the end of the
// shift, so what they change in the score can still count.
void GameLevel::finishShift() {
    if (shiftPhase != Phase::Playing) return;
    shiftPhase = Phase::Finished;
    isPlaying = false;
    stopAllSoundLoops();
    if (event) engine().log.guard([this] { event->onShiftFinishStart(); });
    challenges->onShiftEnd();
    if (event) engine().log.guard([this] { event->onShiftFinish(); });
    shift().notify(&ShiftObserver::onShiftOver, shift().result());
    onShiftFinished();
}

std::vector<Patient*> GameLevel::patients() const {
    return objectsOf<Patient>();
}

bool GameLevel::isClockRunning() const {
    return isPlaying && !isClockHeld();
}

// Only tasks still waiting or on their way are cancelled; one whose work on the object has begun
// runs to its end.
void GameLevel::abortWorkTasksOn(const Object& object) {
    for (Character* worker : objectsOf<Character>()) {
        for (WorkTask* task : taskSystem().tasksOf<WorkTask>(*worker)) {
            if (task->workObject() == &object && !task->isWorking()) taskSystem().cancelTask(*task);
        }
    }
}

void GameLevel::onCashRegisterStart(CashRegister& till) {
    till.squash();
}

void GameLevel::onCashRegisterEnd(CashRegister& till, const std::vector<Patient*>& paid, int comboScore) {
    shift().scoring.scoreCheckout(till, paid, comboScore);
}

void GameLevel::tick(double ms) {
    BaseLevel::tick(ms);
    // The base tick can delete the level, after which nothing more of it may run.
    if (isDeleted()) return;
    // Comes before the check of the clock, so that the arrow also follows changes while the clock
    // is held and goes once the shift is over.
    pointAtMarkedObject();
    if (!isClockRunning()) return;
    timePlayed += ms;
    if (isTeaching) timeTaught += ms;
    spawner.update(ms);
    closeWhenEmpty(ms);
}

void GameLevel::closeWhenEmpty(double ms) {
    const bool isEmpty = spawner.hasSpawnedAll() && patients().empty();
    // A patient who comes in, or a spawn still to come, sets the count back to zero: the room must
    // stay empty without a break. With a `closeDelay` of 2000 the shift ends after 2000 ms of
    // that, or 12000 while the event is calling. Once the call ends, the shorter wait holds again,
    // so the shift may close on that same tick.
    timeEmpty = isEmpty ? timeEmpty + ms : 0;
    // One who calls for the heroine as the last patient leaves would otherwise go unanswered with the shift's close.
    const double wait = event && event->isCalling() ? closeDelay + answerCallMs : closeDelay;
    if (isEmpty && timeEmpty >= wait) finishShift();
}

bool GameLevel::shouldCreateTrigger(std::string_view, const Table& meta) const {
    if (engine().globals["g_animationMode"].isTrue()) return false;
    // Triggers for bonus characters are made only where a modifier adds to "spawnBonusCharacters";
    // others always pass here.
    return !meta["isBonusCharacter"].isTrue() || valueModifiers.adders.contains("spawnBonusCharacters");
}

// Triggers of other names are passed over silently, and the answer is false in every case.
bool GameLevel::handleTrigger(std::string_view trigger, Table& meta) {
    if (trigger == "spawn") {
        spawner.handleSpawn(meta);
    } else if (trigger == "call") {
        meta["func"].call(std::array{Value(meta), Value(*this)});
    } else if (trigger == "object") {
        forwardToObject(meta);
    } else if (trigger == "animation") {
        const auto cutscene = fieldOf<std::string>(meta, "id");
        require(levelScene().playCutscene(cutscene) != nullptr, "There is no cutscene '" + cutscene + "'");
    } else if (trigger == "startShift") {
        shiftStart();
    } else if (trigger == "finishShift") {
        // Ends the shift at once, with patients still in the room or not.
        finishShift();
    } else if (trigger == "showTray" || trigger == "hideTray") {
        const double opacity = trigger == "showTray" ? 1 : 0;
        // Without a `duration` the tray shows or hides with no fade.
        requireTray(hero.get()).animate({{.alpha = opacity, .duration = fieldOf(meta, "duration", 0.0)}});
    }
    return false;
}

void GameLevel::forwardToObject(Table& meta) {
    auto* sprite = dynamic_cast<SpriteExt*>(resolveSprite(fieldOf<std::string>(meta, "name")));
    if (sprite) sprite->handleTrigger(fieldOf<std::string>(meta, "type", "object"), meta);
}

// Takes a sprite's name or the object itself; what is not an `Object` gives null, and marking it
// then does nothing.
Object* GameLevel::markable(const Value& object) {
    return dynamic_cast<Object*>(object.isString() ? resolveSprite(object.string()) : object.object());
}

void GameLevel::placeHintArrow(const Value& object, std::optional<double> importance) {
    // Without a new importance the mark keeps its last one, which removing the arrow leaves in
    // place: marked with 3, removed and marked again, it still counts 3.
    if (Object* marked = markable(object)) marked->hintMark = {true, importance.value_or(marked->hintMark.importance)};
}

void GameLevel::removeHintArrow(const Value& object) {
    if (Object* marked = markable(object)) marked->hintMark.isSet = false;
}

void GameLevel::pointAtMarkedObject() {
    Object* chosen = nullptr;
    if (isPlaying && !isStoryMode()) {
        gameLayer().forEachDescendant<Object>([&](Object& each) {
            // Only a greater importance takes over, so of equals the first one visited wins: with
            // 1, 3 and 3 the arrow goes to the second.
            if (each.needsHintArrow() && (!chosen || each.hintMark.importance > chosen->hintMark.importance)) {
                chosen = &each;
            }
        });
    }
    Hints& hints = game().hints;
    // This runs on every tick, so an arrow that already points the right way, or is rightly
    // absent, is left as it is.
    if (chosen == hints.arrowTarget(markArrowId)) return;
    chosen ? hints.placeArrow({.sprite = chosen, .arrowId = markArrowId}) : hints.removeArrow(markArrowId);
}

// The image for the patient's current animation comes first, then the "default" entry, then the
// plate. An entry of "[product]" defers to the product's own `dirty` setting, and to the plate
// where there is none.
std::string GameLevel::getDirtyStateImage(const Patient& patient, const Table* settings) const {
    auto entry = dirtyStateImages.find(patient.currentAnimation());
    if (entry == dirtyStateImages.end()) entry = dirtyStateImages.find("default");
    if (entry == dirtyStateImages.end()) return usualDirtyImage;
    if (entry->second != "[product]") return entry->second;
    return settings ? fieldOf<std::string>(*settings, "dirty", usualDirtyImage) : usualDirtyImage;
}

void GameLevel::stopAllSoundLoops() {
    gameLayer().forEachDescendant<SpriteExt>([](SpriteExt& sprite) { sprite.stopLoopSample(); });
}

void GameLevel::removeSpecialEmotions(std::string_view animationId) {
    const TablePtr animation = taskSystem().getAnimationDesc(animationId);
    if (!cleaner || !animation || !(*animation)["actors"].isTable()) return;
    (*animation)["actors"].table().forEach([this](const Value&, const Value& entry) {
        const Value actor = resolveActor(entry);
        // An actor may resolve to a live object or stay a plain table, and its name is read
        // accordingly. The cleaner loses these appearances only if the animation has her among its
        // actors.
        if ((actor.object() ? actor.object()->getField("name") : actor["name"]) != Value(cleaner->name)) return;
        cleaner->removeAppearance("helper");
        cleaner->removeAppearance("cleaner");
    });
}

}  // namespace cw
