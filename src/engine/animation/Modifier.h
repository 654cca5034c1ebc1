#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Handler.h"

namespace cw {

class GameNode;
class ModifierRoot;

/// An element of the animation tree.
class Modifier {
public:
    virtual ~Modifier() = default;
    /// Returns true once it has ended, leaving in `ms` the time it did not use, so that sequences keep their pace at
    /// any frame rate.
    virtual bool advance(const ModifierRoot& root, double& ms) = 0;
};

/// One animation of a node.
class ModifierRoot {
public:
    ModifierRoot(GameNode& node, int id, std::string animationName, std::unique_ptr<Modifier> tree)
        : handle(id), name(std::move(animationName)), owner(node), content(std::move(tree)) {}

    /// A fault in a callback ends the animation.
    void advance(double ms);
    void stop() { stopped = true; }
    bool isRunning() const;
    bool hasStarted() const { return started; }

    const int handle;
    const std::string name;

private:
    GameNode& owner;
    std::unique_ptr<Modifier> content;
    bool started = false;
    bool stopped = false;
};

class ModifierGroup : public Modifier {
public:
    enum class Order { Sequential, Simultaneous };

    explicit ModifierGroup(Order runOrder) : order(runOrder) {}
    void add(std::unique_ptr<Modifier> member) { members.push_back(std::move(member)); }
    bool advance(const ModifierRoot& root, double& ms) override;

private:
    Order order;
    /// Those that have ended are null.
    std::vector<std::unique_ptr<Modifier>> members;
};

/// Lasts a while, which may be infinite, and reports the time that has passed.
class ModifierDelay : public Modifier {
public:
    explicit ModifierDelay(double ms, Handler<void(double)> onElapsed = {})
        : length(ms), report(std::move(onElapsed)) {}
    bool advance(const ModifierRoot& root, double& ms) override;

private:
    double length;
    double elapsed = 0;
    Handler<void(double)> report;
};

/// Lasts while a condition holds.
class ModifierWait : public Modifier {
public:
    explicit ModifierWait(Handler<bool()> goOnWaiting) : condition(std::move(goOnWaiting)) {}
    bool advance(const ModifierRoot&, double&) override { return !condition(); }

private:
    Handler<bool()> condition;
};

/// Calls back after each interval, for as long as the callback names a next one.
class ModifierRepeat : public Modifier {
public:
    ModifierRepeat(double firstMs, Handler<std::optional<double>()> onDue)
        : remaining(firstMs), callback(std::move(onDue)) {}
    bool advance(const ModifierRoot& root, double& ms) override;

private:
    double remaining;
    Handler<std::optional<double>()> callback;
};

}  // namespace cw
