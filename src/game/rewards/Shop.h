#pragma once

#include <string>
#include <vector>

namespace cw {

class Game;
class Table;
class UpgradeEffects;
struct LevelId;

/// An upgrade as the shop offers it.
struct Ware {
    static Ware fromTable(const Table& record);

    std::string id;
    int price = 0;
    /// The only room in which it works; empty for all.
    std::string room;
    std::string textId;
    std::string image;
};

/// The rules of the upgrade shop, from script/Shop and the player's profile. Like `Progress`, it is a view.
class Shop {
public:
    explicit Shop(Game& owner);

    /// Episodes count from 1.
    const std::vector<Ware>& page(int episode) const { return pages.at(episode - 1); }
    bool owns(const Ware& ware) const;
    int ownedCount() const;
    bool canBuy(const Ware& ware) const;
    /// Pays and saves. False when the ware is owned already or too dear.
    bool buy(const Ware& ware);

    /// The wares of the level's episode that work in its room: on the way into a kitchen shift, not the department's.
    std::vector<Ware> waresFor(const LevelId& level) const;
    /// Whether the shop opens on the way into the level.
    bool isDueBefore(const LevelId& level) const;
    /// What the owned upgrades do in a room.
    UpgradeEffects effectsIn(const std::string& room) const;

private:
    Game& game;
    std::vector<std::vector<Ware>> pages;
};

}  // namespace cw
