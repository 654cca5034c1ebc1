#pragma once

#include "engine/nodes/GameNode.h"

namespace cw {

class Object;
class Tray;

/// The products that a patient or an object waits for, and the balloon that shows them. `Object::createOrder` makes
/// one; it follows its owner and goes with it. The balloon starts hidden, and hides in story mode.
class Order : public GameNode {
public:
    explicit Order(Object& orderer);

    void addProduct(std::string product);
    void setProducts(std::vector<std::string> products);
    const std::vector<std::string>& openProducts() const { return open; }
    int numProductsLeft() const { return static_cast<int>(open.size()); }
    int countProduct(std::string_view product) const;

    /// How many of the open products the tray could hand over.
    int countItemsToDeliver(const Tray& tray) const;
    /// Takes those from the tray, tells the level, and redraws a balloon that shows. Returns whether none is left.
    bool deliver(Tray& tray);

    /// Shows the open products in the balloon; without any, hides it.
    void updateOrderOverhead();
    /// Shows other pictures, such as a treatment's `workIcon`. An id without a section is of the room's.
    void showIcons(const std::vector<std::string>& imageIds);
    /// The full ids of the pictures in the balloon.
    const std::vector<std::string>& shownIcons() const { return shown; }

    /// The most products that show at once.
    int orderMaxSlotCount = 4;
    /// From the top of the owner's head to the balloon's tail.
    Vec2 offset{20, 10};

protected:
    void tick(double ms) override;

private:
    std::vector<std::string> deliverable(const Tray& tray) const;
    void buildBalloon();
    void follow();

    Handle<Object> owner;
    std::vector<std::string> open;
    std::vector<std::string> shown;
    Handle<GameNode> balloon;
};

}  // namespace cw
