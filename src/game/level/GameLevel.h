#pragma once

#include "game/level/BaseLevel.h"
#include "game/level/PatientSpawner.h"

namespace cw {

class IngredientButton;
class Order;
class CashRegister;
class ChallengeManager;
class Patient;
class Tray;
struct TrayProduct;
class Shift;

/// A room in which a shift is played. It always has the heroine.
class GameLevel : public BaseLevel {
public:
    enum class Phase { BeforeShift, Playing, Finished };

    static constexpr bool autoCheckout = true;

    static void describe(ClassInfo<GameLevel>& info);
    explicit GameLevel(LevelDescription description);
    ~GameLevel() override;

    /// The score and all else that counts in the shift.
    Shift& shift() const { return *account; }
    ChallengeManager& challengeManager() const { return *challenges; }

    /// Each does nothing unless the shift is in the phase before it.
    void shiftStart();
    /// Comes by itself `closeDelay` after the last patient has gone.
    void finishShift();
    Phase phase() const { return shiftPhase; }
    /// False outside the shift, in story mode, and under a modal dialog such as a mini-game or a gesture.
    bool isClockRunning() const;
    /// The time on that clock, in ms.
    double shiftTime() const { return timePlayed; }
    /// That time, less what the first day's lessons held while they waited for the player.
    double untaughtTime() const { return timePlayed - timeTaught; }
    std::vector<Patient*> patients() const;

    /// Calls back everybody who has been sent to work on the object and has yet to start.
    void abortWorkTasksOn(const Object& object);

    void onCashRegisterStart(CashRegister& till);
    void onCashRegisterEnd(CashRegister& till, const std::vector<Patient*>& paid, int comboScore);

    /// Whether an entry of the spawn list is fired at all.
    bool shouldCreateTrigger(std::string_view trigger, const Table& meta) const;

    /// Marks an object, given as itself or by name, for a hint arrow. Of several marks the most important shows.
    void placeHintArrow(const Value& object, std::optional<double> importance = {});
    void removeHintArrow(const Value& object);

    // Products; Products.h explains their names.

    /// The heroine's, which also takes what a character with `sharesTray` fetches. Null for everybody else.
    Tray* getTray(const GameNode& actor) const;
    Tray& requireTray(const GameNode* actor) const;
    /// `possibleProducts` holds what the spawn list asks for; an event adds its own.
    void addPossibleProduct(const std::string& product);
    bool isValidProduct(std::string_view product) const;
    bool isValidProductOrStart(std::string_view start) const;
    bool usesIngredient(std::string_view ingredient) const;
    /// The first button to click for an ingredient; null while there is none, such as when it is being cooked.
    IngredientButton* getObjectThatCanMakeIngredient(std::string_view ingredient) const;
    IngredientButton* getIngredientWithName(std::string_view ingredient) const;
    int getNumTimedProductOrdered(std::string_view product) const;
    /// Asks the product's source and the event; returns whether it was handled.
    bool onRemoveProductFromTray(Tray& tray, const TrayProduct& product);
    bool onDeliver(Order& order, const std::vector<std::string>& productsDelivered, Object& owner);
    void onTaskStart(Task& task) override;

    /// What a patient leaves behind; `settings` are those of the product involved, if any.
    std::string getDirtyStateImage(const Patient& patient, const Table* settings) const;
    void stopAllSoundLoops();
    /// Takes the helper's looks off the cleaner when the cleaner acts in that animation.
    void removeSpecialEmotions(std::string_view animationId);

    PatientSpawner spawner{*this};
    /// Set by the first day's lessons while one of them waits for the player.
    bool isTeaching = false;
    /// Tells whoever runs the day that the shift is over.
    Handler<void()> onShiftFinished;

    double closeDelay = 4000;
    /// The taps that a full tray has refused since it last had room.
    int timesClickedWithFullTray = 0;
    TablePtr triggers = std::make_shared<Table>();
    TablePtr treatments = std::make_shared<Table>();
    /// How a product in a `todo` list that names no treatment is given: a treatment record without `products`.
    Table productTreatment;
    Table introductions;
    TablePtr productSettings = std::make_shared<Table>();
    Table defaultPoductSettings;
    std::vector<std::string> possibleProducts;
    std::map<std::string, double> placeChances{{"table", 50}, {"counter", 50}};
    std::optional<std::map<std::string, double>> patientChances;
    /// The weights that are used; by default `patientChances`.
    std::optional<std::map<std::string, double>> availablePatientTraits;
    std::map<std::string, std::string> dirtyStateImages;

protected:
    void populate() override;
    void initializeLevel() override;
    void onLevelInitialized() override;
    void onProductsInitialized() override;
    virtual void onShiftStarted();
    bool handleTrigger(std::string_view trigger, Table& meta) override;
    void tick(double ms) override;

private:
    void giveHeroATray();
    void collectPossibleProducts();
    void forwardToObject(Table& meta);
    void closeWhenEmpty(double ms);
    void pointAtMarkedObject();
    Object* markable(const Value& object);

    Handle<Tray> heroTray;
    Handle<ChallengeManager> challenges;
    std::unique_ptr<Shift> account;
    Phase shiftPhase = Phase::BeforeShift;
    double timePlayed = 0;
    double timeTaught = 0;
    double timeEmpty = 0;
};

}  // namespace cw
