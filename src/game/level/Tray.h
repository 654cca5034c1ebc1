#pragma once

#include "engine/nodes/GameNode.h"

namespace cw {

class Character;
class GameLevel;
class IngredientButton;
class Task;

/// A finished product on a tray.
struct TrayProduct {
    std::string name;
    /// The button that gave its last ingredient.
    Handle<IngredientButton> source;
    /// Counted from 0, left to right.
    int place = 0;
    Handle<Sprite> icon;
};

/// The answer of one that was offered a product taken off a tray.
struct TrayRemoval {
    bool handled = false;
    /// Nobody after this one is asked.
    bool halt = false;
};

/// What one character carries: finished products, and the compound in the making, which takes no place of its own.
///
/// The node is the bar at the bottom of the screen, where a tap on an item puts it back. It hides in story mode and
/// goes with its level. `CarriedTray` shows the same products on the character's hand.
class Tray : public GameNode {
public:
    Tray(GameLevel& shift, Character& actor);
    void init(const Table& desc) override;

    // Products.

    const std::vector<TrayProduct>& products() const { return held; }
    int capacity() const { return placeCount; }
    bool isFull() const { return std::ssize(held) >= placeCount; }
    int countProduct(std::string_view product) const;
    /// A name that is listed twice must be there twice.
    bool hasProducts(const std::vector<std::string>& names) const;
    /// Hands over all of them, flying to the receiver, or else none. Returns whether it did.
    bool takeProducts(const std::vector<std::string>& names, GameNode& receiver);
    /// Puts a product on the first free place; it flies there from the screen point.
    void commitProduct(const std::string& product, Vec2 from, IngredientButton* source);
    void removeProductsToTarget(const std::vector<TrayProduct>& leaving, GameNode& target);
    /// How often a product has been put on the empty tray.
    int loadCount() const { return loads; }

    // The compound.

    /// Shows the button's item joining the compound over the work time. One that `isPassingThrough` is bound for
    /// another object, and need not fit the compound.
    void startIngredient(double durationMs, IngredientButton& button, bool isPassingThrough = false);
    /// Drops the item that was started and not committed.
    void cancelIngredient();
    /// Returns whether the button's item joined the compound.
    bool commitIngredient(IngredientButton& button);
    /// The compound's name, such as "#syringe"; empty when there is none.
    const std::string& getCurrentIngredients() const { return compound; }
    /// The buttons that gave the compound's ingredients, in order.
    std::vector<IngredientButton*> getCurrentIngredientList() const;
    int getCurrentIngredientCount() const { return static_cast<int>(sources.size()); }
    void clearCurrentIngredients();
    bool makesValidProduct(std::string_view ingredient) const;
    bool makesValidProductOrStart(std::string_view ingredient) const;
    /// Gives the compound back when the task goes to fetch the start of something else.
    void checkCompoundIngredients(const Task& task);

    // The bar.

    /// On the screen.
    Vec2 placeCenter(int place) const;
    /// Where the compound shows on the screen, and so the product that it becomes.
    Vec2 getProductScreenPos() const { return placeCenter(firstFreePlace()); }
    /// The pictures of the products, and then that of the compound.
    std::vector<const Sprite*> icons() const;
    /// Takes the compound's picture off the bar, for whoever lets it fly on; gives its place on the screen.
    std::optional<Vec2> takeCompoundIcon();
    /// Neither hidden by a trigger nor by a story.
    bool isOnShow() const;
    /// Flashes, to say that it is full.
    void doBlink();

    bool wantsPointer(Vec2 global) const override;
    void onPointerDown(Vec2 global) override;

protected:
    void tick(double ms) override;
    void layout() override;
    void applyEffects(Canvas& canvas) const override;

private:
    int firstFreePlace() const;
    Vec2 localCenter(int place) const;
    /// The place at the screen point, if something is on it.
    std::optional<int> placeAt(Vec2 global) const;
    std::string imageOf(const std::string& items, const IngredientButton& source) const;
    Sprite& addIcon(const std::string& imageId, Vec2 from, double flightMs, bool onlyToHand = false);
    /// Without a target, the icon shrinks away where it is.
    void sendIcon(const Handle<Sprite>& icon, GameNode* target);
    void release(int place, GameNode* target);
    void putBack(const TrayProduct& product);
    void putCompoundBack();
    void showCompound(const IngredientButton& latest);

    Handle<GameLevel> level;
    Handle<Character> carrier;
    int placeCount = 0;
    int loads = 0;
    std::vector<TrayProduct> held;

    std::string compound;
    std::vector<Handle<IngredientButton>> sources;
    Handle<Sprite> compoundIcon;
    Handle<Sprite> joiningIcon;
    bool isJoiningFreely = false;
    /// From 0, slid off the screen, to 1.
    double presence = 0;
};

}  // namespace cw
